/*
 * Places the video in the room that the panels and the docked control bar leave free, and lays a
 * poster or an error display over the picture. A fit request waits briefly, then fitToPanels()
 * measures the panels and either jumps or starts a timed glide. Both ways end in
 * resizeMediaContainer(), which remembers the room it applied as the start of the next glide, and
 * resizeEvent() stretches the children to match. The poster goes when the player plays or fails,
 * and the overlay for the end of the video takes its place on completion.
 */
#include "player/VideoArea.h"

#include "platform/media/ErrorDisplay.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/PosterElement.h"
#include "player/ControlBarHost.h"
#include "player/PlaybackContext.h"

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr auto kFitDelay = 30ms;
// With five steps, a glide lasts about 25 ms.
constexpr auto kSmoothInterval = 5ms;
constexpr int kSmoothSteps = 5;

// For "film_s.png" the letter is s and the poster is stretched. Without a full stop, or with one
// as the first character, there is no letter and the poster zooms.
ScaleMode posterScaleMode(const QString &address)
{
    const qsizetype dot = address.lastIndexOf(u'.');
    switch (dot > 0 ? address.at(dot - 1).toLower().unicode() : 0) {
    case u's':
        return ScaleMode::Stretch;
    case u'l':
        return ScaleMode::Letterbox;
    case u'n':
        return ScaleMode::None;
    default:
        return ScaleMode::Zoom;
    }
}

} // namespace

VideoArea::VideoArea(PlaybackContext &context, const ControlBarHost &bar, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_bar(bar)
    , m_picture(new MediaContainer(context.player.engine(), this))
    , m_smoothTimer(Timer::Repeating, kSmoothInterval, [this] { onSmoothStep(); })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&context.player, &MediaPlayer::stateChanged, this, [this](MediaPlayerState state) {
        if (state == MediaPlayerState::Playing || state == MediaPlayerState::PlaybackError)
            removePoster();
    });
    connect(&context.player, &MediaPlayer::completed, this,
            [this] { processPoster(m_context.configuration.endOfVideoOverlay); });
}

void VideoArea::smoothResizeMediaContainer_(bool smooth)
{
    Timer::singleShot(kFitDelay, this, [this, smooth] { fitToPanels(smooth); });
}

void VideoArea::setControlPanelOnTop(bool onTop)
{
    m_ignorePanels = onTop;
    smoothResizeMediaContainer_(false);
}

void VideoArea::fitToPanels(bool smooth)
{
    // A glide still under way would otherwise move the video off the place chosen here.
    m_smoothTimer.stop();
    if (m_ignorePanels) {
        resizeMediaContainer({});
        return;
    }
    const PanelRoom target{m_context.screens.channelPanelHeight(false),
                           m_context.screens.epgPanelWidth(false)};
    if (!smooth) {
        resizeMediaContainer(target);
        return;
    }
    // Measured from the room last applied, so a new glide starts where an interrupted one left the
    // video. From height 0 to 100, each step adds 20.
    m_step = {(target.height - m_lastPanels.height) / kSmoothSteps,
              (target.width - m_lastPanels.width) / kSmoothSteps};
    m_stepsLeft = kSmoothSteps;
    m_smoothTimer.start();
}

void VideoArea::onSmoothStep()
{
    if (--m_stepsLeft == 0)
        m_smoothTimer.stop();
    // The panels' own figures cap each step, and the outer max() keeps the room from going
    // negative. The capped value is stored, so the next step builds on it.
    const auto limited = [](double room, double most) {
        return std::max(std::min(room, most), 0.0);
    };
    resizeMediaContainer(
        {limited(m_lastPanels.height + m_step.height, m_context.screens.channelPanelHeight(true)),
         limited(m_lastPanels.width + m_step.width, m_context.screens.epgPanelWidth(true))});
}

void VideoArea::resizeMediaContainer(PanelRoom panels)
{
    m_lastPanels = panels;
    const QSizeF stage = parentWidget()->size() - QSize(0, m_bar.dockedHeight());
    const QRectF area = fitVideo(m_context.status.mediaScaleModeNdx, stage, panels);
    m_videoSize = area.size();
    setGeometry(area.toRect());
}

void VideoArea::setMediaScaleMode(ScaleMode mode)
{
    m_picture->setScaleMode(mode);
}

void VideoArea::fitToScreen(ScaleMode mode)
{
    setMediaScaleMode(mode);
    if (m_poster)
        m_poster->setScaleMode(mode);
}

void VideoArea::processPoster(const QString &address)
{
    if (address.isEmpty())
        return;
    // Only one poster exists at a time, and m_poster is its only handle here.
    removePoster();
    m_poster =
        new PosterElement(m_context.core.host.resolve(address), posterScaleMode(address), this);
    // No resize follows the creation, so the new child gets its geometry here.
    m_poster->setGeometry(rect());
    m_poster->show();
}

void VideoArea::removePoster()
{
    delete std::exchange(m_poster, nullptr);
}

void VideoArea::showError(const QString &message)
{
    removePoster();
    // An existing display is reused with the new text; the tint colour is read only on creation.
    if (!m_error)
        m_error = new ErrorDisplay(m_context.configuration.tintColor, this);
    m_error->setMessage(message);
    m_error->setGeometry(rect());
    m_error->show();
}

bool VideoArea::removeError()
{
    const bool shown = m_error != nullptr;
    delete std::exchange(m_error, nullptr);
    return shown;
}

void VideoArea::resizeEvent(QResizeEvent *)
{
    for (QWidget *layer : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        layer->setGeometry(rect());
}

} // namespace orvelin
