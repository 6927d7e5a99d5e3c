/*
 * Keeps at most one control bar element inside a widget that it sizes and positions over the
 * stage, and decides when that bar shows, hides itself or stays. makeElement() builds and wires
 * the element, chooseLayout() settles whether it docks or floats, and place() turns the stage
 * size, the mode and the bar's visibility into geometry. Signals of the bar are passed on, and
 * when the element reports that the bar was hidden or shown, place() runs again. The public
 * methods also work while there is no element.
 */
#include "player/ControlBarHost.h"

#include "platform/media/ScrubBar.h"
#include "platform/media/TimeDisplay.h"
#include "player/PlaybackContext.h"

#include <QMouseEvent>

namespace orvelin {

namespace {

using Kind = ControlBarKind;

constexpr int kHeightWithoutBar = 35;
/// A tap this many scrub-bar heights down was not meant for the scrub bar.
constexpr double kScrubBarClearance = 1.5;

// An upper limit only: place() narrows the bar further where the stage is smaller.
int floatingWidth(Kind kind)
{
    switch (kind) {
    case Kind::Smartphone:
        return ControlBarHost::MAX_OVER_WIDTH_SMARTPHONE;
    case Kind::Tablet:
        return ControlBarHost::MAX_OVER_WIDTH_TABLET;
    default:
        return ControlBarHost::MAX_OVER_WIDTH;
    }
}

} // namespace

ControlBarHost::ControlBarHost(PlaybackContext &context, const ChromeAssets &assets,
                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_assets(assets)
{
    // An explicit hide keeps the host hidden when its parent is shown, until somebody calls
    // show().
    hide();
    connect(&context.player, &MediaPlayer::playStateChanged, this, &ControlBarHost::onSetAutoHide);
    // The stage has to report the pointer, because the host has height 0 while the bar is hidden
    // and gets no mouse events of its own.
    connect(&context.core.stage, &Stage::pointerMoved, this, [this] {
        if (m_element && isVisible() && !m_context.inTouchMode())
            m_element->reveal();
    });
}

Kind ControlBarHost::kind() const
{
    return m_context.configuration.controlBarType;
}

bool ControlBarHost::isDesktopKind() const
{
    return kind() == Kind::Desktop || kind() == Kind::DoubleLight;
}

// chooseLayout() comes last because it reads the auto-hide state that the steps before it set. A
// smartphone's bar starts hidden; onFullScreen() brings it up.
void ControlBarHost::createBar()
{
    if (m_context.configuration.controlBarMode == ControlBarMode::None)
        return;
    makeElement();
    if (!fullBar())
        m_element->setAutoHide(false);
    if (kind() == Kind::Smartphone)
        m_element->setBarVisible(false);
    chooseLayout();
}

// Without an element nothing is made, so a configuration that wants no bar stays without one.
void ControlBarHost::recreateBar()
{
    if (m_element)
        makeElement();
}

void ControlBarHost::makeElement()
{
    // deleteLater() takes effect only back in the event loop. Until then the old element must be
    // out of sight, and its late signals must not reach the host.
    if (m_element) {
        m_element->hide();
        m_element->disconnect(this);
        m_element->deleteLater();
    }

    const PlayerConfiguration &configuration = m_context.configuration;
    const bool forTelevision = m_context.settings().GUIStyle == GlobalConsts::GUI_STYLE_STB;
    const auto look = BarLook::of(kind(), m_context.screens.getControlBarScaleFactor(),
                                  forTelevision, configuration.tintColor);
    m_element = new ControlBarElement(kind(), look, m_context.player, m_assets, this);
    m_element->setAutoHideTimeout(configuration.controlBarAutoHideTimeout);
    m_element->setAutoHide(configuration.controlBarAutoHide);
    // Qt leaves a child hidden that is added to a visible parent, so a replaced bar needs this
    // call.
    m_element->show();

    // Both take a hosting page; the smartphone's full-screen button has another meaning.
    ControlBar &bar = m_element->bar();
    bar.setOffered(ControlBar::Control::PostToFb, m_context.inBrowser());
    bar.setOffered(ControlBar::Control::FullScreen,
                   m_context.inBrowser() || kind() == Kind::Smartphone);
    bar.showScaleMode(m_context.status.mediaScaleModeNdx);

    connect(&bar, &ControlBar::requested, this, &ControlBarHost::requested);
    connect(&bar.scrubBar(), &ScrubBar::trackClicked, this, &ControlBarHost::trackClicked);
    connect(&bar.scrubBar(), &ScrubBar::scrubberEnd, this, &ControlBarHost::scrubberEnd);
    // The geometry is settled before the signal goes out, so that listeners find the host in its
    // new size.
    connect(m_element, &ControlBarElement::barHidden, this, [this] {
        place();
        emit barVisibilityChanged(false);
    });
    connect(m_element, &ControlBarElement::barShown, this, [this] {
        place();
        emit barVisibilityChanged(true);
    });
    place();
}

// Needs an element. It writes the mode back into the shared configuration, where place() reads it:
// tablets dock, smartphones float, and other kinds keep what was configured.
void ControlBarHost::chooseLayout()
{
    ControlBarMode &mode = m_context.configuration.controlBarMode;
    if (kind() == Kind::Tablet)
        mode = ControlBarMode::Docked;
    else if (kind() == Kind::Smartphone)
        mode = ControlBarMode::Floating;
    // The video gives up room only for a docked desktop bar that stays; one that hides itself lies
    // over the picture, and dockedHeight() is then 0.
    m_stacked = isDesktopKind() && !m_element->autoHide() && mode == ControlBarMode::Docked;
}

ControlBar *ControlBarHost::fullBar() const
{
    return m_element && m_element->bar().isFullBar() ? &m_element->bar() : nullptr;
}

ScrubBar *ControlBarHost::scrubBar() const
{
    return m_element ? &m_element->bar().scrubBar() : nullptr;
}

// Uses the size hint and not the actual height, which place() sets to 0 while the bar is hidden.
int ControlBarHost::barHeight() const
{
    return m_element ? m_element->sizeHint().height() : kHeightWithoutBar;
}

void ControlBarHost::placeOn(QSize stage)
{
    m_stage = stage;
    place();
}

// On a 1000 by 600 stage a floating desktop bar 40 high gets width 400, x 300 and y 540, which
// leaves 20 free below it. On a stage 320 wide it gets width 320 and x 0. A hidden bar keeps its
// position and width, but the height is 0.
void ControlBarHost::place()
{
    if (!m_element) {
        setGeometry({});
        return;
    }
    const bool floating = m_context.configuration.controlBarMode == ControlBarMode::Floating;
    const int width = floating ? std::min(floatingWidth(kind()), m_stage.width()) : m_stage.width();
    const int bottom = m_stage.height() - (floating ? POSITION_OVER_OFFSET : 0);
    const int height = m_element->isBarVisible() ? barHeight() : 0;
    setGeometry((m_stage.width() - width) / 2, bottom - barHeight(), width, height);
    m_element->setGeometry(rect());
}

// With `pin` the bar shows in either case: `show` true stops the auto-hide, while `show` false
// goes back to the configured one, which may then take the bar away. Without `pin` only the
// visibility changes.
void ControlBarHost::showControlBar(bool show, bool pin)
{
    if (!m_element || m_context.inTouchMode())
        return;
    if (pin)
        m_element->setAutoHide(!show && m_context.configuration.controlBarAutoHide);
    m_element->setBarVisible(show || pin);
}

// Without `direct` only the auto-hide changes, and the bar stays as it is for now.
void ControlBarHost::setControlBarVisibility(bool visible, bool direct)
{
    if (!m_element || m_context.inTouchMode())
        return;
    m_element->setAutoHide(visible && m_context.configuration.controlBarAutoHide);
    if (direct)
        m_element->setBarVisible(visible);
}

bool ControlBarHost::isControlBarVisible() const
{
    return m_element && m_element->isBarVisible();
}

// Unlike the two methods above it also acts in touch mode, which mouseReleaseEvent() relies on.
void ControlBarHost::setBarVisible(bool visible)
{
    if (m_element)
        m_element->setBarVisible(visible);
}

void ControlBarHost::adjustForMobile()
{
    if (ControlBar *bar = fullBar()) {
        bar->adjustForMobile();
        m_element->setAutoHide(false);
    }
}

void ControlBarHost::onFullScreen(bool fullScreen)
{
    if (!m_element)
        return;
    // Full screen forces the auto-hide on, and leaving it restores the configured value. The
    // layout must follow: a docked bar that was stacked gives its room back to the video and
    // claims it again afterwards.
    if (isDesktopKind()) {
        m_element->setAutoHide(fullScreen || m_context.configuration.controlBarAutoHide);
        chooseLayout();
    } else if (!fullBar()) {
        if (!fullScreen)
            m_element->setAutoHide(false);
        if (kind() == Kind::Smartphone)
            m_element->setBarVisible(fullScreen);
    }
}

// Other than on the desktop, the bar hides itself only during playback, so it stays within reach
// while paused.
void ControlBarHost::onSetAutoHide(PlayState state)
{
    if (m_element && !isDesktopKind() && !m_context.usesHls())
        m_element->setAutoHide(state == PlayState::Playing);
}

void ControlBarHost::mousePressEvent(QMouseEvent *event)
{
    // Where the bar has hidden itself, the pointer is on the video.
    event->setAccepted(isControlBarVisible());
}

void ControlBarHost::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before the bar may be hidden below, so the tap that hides it is not handed on to the
    // parent widget as well.
    event->setAccepted(isControlBarVisible());
    const ControlBar *bar = fullBar();
    if (!bar || !isControlBarVisible() || !m_context.inTouchMode())
        return;
    const QPointF tap = event->position();
    // With a scrub bar 20 high, only taps below y 30 count, and only those between the time
    // display and the right spacer.
    if (tap.y() > kScrubBarClearance * bar->scrubBar().height() && tap.x() > bar->timeDisplay().x()
        && tap.x() < bar->rightSpacerX()) {
        setBarVisible(false);
    }
}

void ControlBarHost::enterEvent(QEnterEvent *)
{
    onHover(true);
}

void ControlBarHost::leaveEvent(QEvent *)
{
    onHover(false);
}

// The bar must not vanish under a resting pointer, so the auto-hide pauses until the pointer
// leaves.
void ControlBarHost::onHover(bool over)
{
    if (m_element && m_context.inBrowser() && !m_context.inTouchMode())
        m_element->setAutoHide(!over);
}

} // namespace orvelin
