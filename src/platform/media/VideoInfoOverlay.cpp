#include "platform/media/VideoInfoOverlay.h"

#include "platform/media/MediaElement.h"
#include "platform/media/MediaEngine.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoStream.h"

#include <QPainter>

#include <utility>

namespace orvelin {

namespace {

constexpr QMargins kPadding(10, 8, 10, 8);

} // namespace

VideoInfoOverlay::VideoInfoOverlay(MediaPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_player(player)
    , m_refreshTimer(Timer::Repeating, 1s, [this] { refresh(); })
{
    connect(&player.engine(), &MediaEngine::videoSizeChanged, this,
            [this](QSize size) { m_videoSize = size; });
    connect(&player.engine(), &MediaEngine::frameShown, this, [this] { m_frames += isVisible(); });
    hide();
}

void VideoInfoOverlay::refresh()
{
    const VideoStream *stream = m_player.media() ? m_player.media()->netStream() : nullptr;
    m_text = qtTrId("chrome.videoInfo")
                 .arg(m_videoSize.width())
                 .arg(m_videoSize.height())
                 .arg(std::exchange(m_frames, 0))
                 .arg(stream ? stream->bufferLength() : 0, 0, 'f', 1)
                 .arg(m_player.engine().isAccelerated() ? "OpenGL"_L1 : "CPU"_L1);
    resize(fontMetrics().size(0, m_text).grownBy(kPadding));
    update();
}

void VideoInfoOverlay::showEvent(QShowEvent *)
{
    m_refreshTimer.start();
    refresh();
}

void VideoInfoOverlay::hideEvent(QHideEvent *)
{
    m_refreshTimer.stop();
}

void VideoInfoOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 180));
    painter.setPen(Qt::white);
    painter.drawText(rect() - kPadding, 0, m_text);
}

void VideoInfoOverlay::mousePressEvent(QMouseEvent *)
{
    hide();
}

} // namespace orvelin
