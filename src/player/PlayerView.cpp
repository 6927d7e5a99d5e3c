#include "player/PlayerView.h"

#include "platform/media/MediaEngine.h"
#include "platform/media/VideoInfoOverlay.h"
#include "player/PlaybackContext.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace orvelin {

namespace {

constexpr QPoint kVideoInfoPosition(10, 10);

} // namespace

PlayerView::PlayerView(PlaybackContext &context, const ChromeAssets &assets, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_assets(assets)
    , m_bar(context, assets, this)
    , m_video(context, m_bar, this)
    , m_videoInfo(new VideoInfoOverlay(context.player, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_video.lower();
    m_videoInfo->move(kVideoInfoPosition);
    connect(&context.core.stage, &Stage::fullScreenChanged, this, &PlayerView::onFullScreen);
    connect(&m_bar, &ControlBarHost::barVisibilityChanged, this,
            &PlayerView::onBarVisibilityChanged);
}

QIcon PlayerView::largePicture(QLatin1String assetID) const
{
    return m_assets.picture(assetID + AssetIDs::LARGE);
}

void PlayerView::initializeView()
{
    const PlayerConfiguration &configuration = m_context.configuration;
    m_context.player.engine().setHardwareDecoding(configuration.enableStageVideo);
    m_bar.hide();
    m_bar.createBar();
    m_videoInfo->setVisible(configuration.showVideoInfoOverlayOnStartUp);
    onStageResize();
}

void PlayerView::onStageResize()
{
    m_bar.placeOn(size());
    m_video.smoothResizeMediaContainer_(false);
}

void PlayerView::toggleFullScreen()
{
    if (!m_context.inBrowser() || m_context.inTouchMode())
        return;
    Stage &stage = m_context.core.stage;
    stage.setWindowState(stage.windowState() ^ Qt::WindowFullScreen);
}

void PlayerView::onFullScreen(bool fullScreen)
{
    const bool smartphone = m_context.configuration.controlBarType == ControlBarKind::Smartphone;
    if (!fullScreen && smartphone && m_bar.element()) {
        m_context.player.stop();
        m_video.fitToScreen(ScaleMode::Letterbox);
    }
    m_bar.onFullScreen(fullScreen);
    unsetCursor();
    m_video.smoothResizeMediaContainer_(false);
}

void PlayerView::onBarVisibilityChanged(bool visible)
{
    m_context.screens.resizeCCInfo();
    if (!visible)
        m_context.core.videoOverlays.hideChannelInfo();

    if (!visible && m_context.core.stage.isFullScreen())
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

void PlayerView::showError(const QString &message)
{
    m_bar.hide();
    unsetCursor();
    m_video.showError(message);
}

void PlayerView::prepareForMedia()
{
    if (m_video.removeError())
        m_context.screens.adjustForMobile();
    m_video.setMediaScaleMode(m_context.configuration.scaleMode);
    if (!m_context.player.autoPlay())
        m_video.processPoster(m_context.configuration.poster);
}

void PlayerView::showControlPanel()
{
    m_bar.hide();
    unsetCursor();
    m_video.smoothResizeMediaContainer_(false);
    m_context.screens.showChannelPanel();
    // A layout without a channel panel would leave a black screen, and a pointer or key that
    // calls up nothing: the bar in its stopped state says what has happened.
    if (!m_context.screens.isChannelPanelVisible()) {
        m_bar.show();
        m_bar.setBarVisible(true);
    }
}

void PlayerView::resizeEvent(QResizeEvent *)
{
    onStageResize();
}

void PlayerView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PlayerView::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt rounds the position to whole units for the widget, which where a unit is no whole number
    // of pixels moves a tap off the line between two touch zones; its place in the window is exact.
    if (std::exchange(m_pressed, false))
        emit clicked(mapFrom(window(), event->scenePosition()));
}

void PlayerView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Two quick taps are two jumps.
    if (m_context.inTouchMode())
        mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PlayerView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_context.configuration.backgroundColor);
}

} // namespace orvelin
