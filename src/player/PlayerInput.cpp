/*
 * Turns pointer and control bar events into calls on the seeker, the playback modes, the
 * bookmarking, the screens and the view. Clicks from the view split by mode: in touch mode the
 * place of the tap picks the action at once, otherwise a click waits on a timer before it toggles
 * the channel form. A double click stops that timer and asks for full screen instead. Bar requests
 * go through one switch, and the jumps share a table with the touch regions.
 */
#include "player/PlayerInput.h"

#include "platform/base/Trace.h"
#include "platform/ui/DevicePixels.h"
#include "player/Bookmarking.h"
#include "player/PlaybackContext.h"
#include "player/PlaybackModes.h"
#include "player/PlayerView.h"
#include "player/Seeker.h"

#include <QWindow>

#include <algorithm>

namespace orvelin {

using namespace GlobalConsts;

namespace {

using Control = ControlBar::Control;

// The wait before a click counts as single; it is also the delay with which the channel form
// reacts.
constexpr auto kDoubleClickTime = 500ms;

struct JumpInput
{
    int kind;
    Control button;
    int touchRegion;
};

// One row ties a jump to its button and its touch region, so both ways in give the same jump.
constexpr JumpInput kJumpInputs[] = {
    {JUMP_BACK_1M, Control::JumpBack1m, TOUCH_REG_MIDLEFT2},
    {JUMP_BACK_10S, Control::JumpBack10s, TOUCH_REG_MIDLEFT},
    {JUMP_FORW_30S, Control::JumpForward30s, TOUCH_REG_MIDRIGHT},
    {JUMP_FORW_3M, Control::JumpForward3m, TOUCH_REG_MIDRIGHT2},
};

} // namespace

PlayerInput::PlayerInput(PlaybackContext &context, PlayerView &view, Seeker &seeker,
                         PlaybackModes &modes, Bookmarking &bookmarking)
    : m_context(context)
    , m_view(view)
    , m_seeker(seeker)
    , m_modes(modes)
    , m_bookmarking(bookmarking)
    , m_channelsClickTimer(Timer::SingleShot, kDoubleClickTime, [this] { onChannelsClickTimer(); })
{
    connect(&view, &PlayerView::clicked, this, &PlayerInput::onMainClick);
    connect(&view, &PlayerView::doubleClicked, this, &PlayerInput::onFullScreenRequest);
    connect(&view.bar(), &ControlBarHost::requested, this, &PlayerInput::onBarRequest);
}

void PlayerInput::onFullScreenRequest()
{
    // The first click of a double click has already started the timer; left running, it would
    // toggle the channel form as well.
    m_channelsClickTimer.stop();
    m_view.toggleFullScreen();
}

void PlayerInput::onInfoControl()
{
    m_context.screens.toggleChannelForm();
    m_view.video().smoothResizeMediaContainer_(false);
}

void PlayerInput::onBarRequest(Control control)
{
    switch (control) {
    case Control::PlayPause:
        return m_modes.togglePlayerPause();
    case Control::FullScreen:
        if (m_context.configuration.controlBarType == ControlBarKind::Smartphone)
            return m_view.video().fitToScreen(ScaleMode::Letterbox);
        return onFullScreenRequest();
    case Control::ForcedFit:
        return m_view.video().fitToScreen(ScaleMode::Zoom);
    case Control::InfoControl:
        return onInfoControl();
    case Control::HelpScreen:
        return m_context.screens.toggleHelpScreen();
    case Control::ScaleMode:
        return m_modes.setScaleMode(SCALE_MODE_NDX_NEXT);
    case Control::AudioLang:
        return m_modes.onAudioLangRequest();
    case Control::SdMode:
        return m_modes.onSdModeRequest();
    case Control::Bookmark:
        return m_bookmarking.onBookmarkRequest();
    case Control::PostToFb:
        return m_bookmarking.onPostToFbRequest();
    case Control::Rewind:
        return m_seeker.setRewind(REWIND_NDX_NEXT);
    case Control::FForward:
        return m_seeker.setFForward(FFORWARD_NDX_NEXT);
    // A control without a row in the table falls through the loop and does nothing.
    default:
        for (const JumpInput &jump : kJumpInputs) {
            if (jump.button == control)
                m_seeker.jumpPlayback(jump.kind);
        }
    }
}

void PlayerInput::onMainClick(QPointF position)
{
    if (m_context.inTouchMode()) {
        onTap(position);
        return;
    }

    ControlBarHost &bar = m_view.bar();
    if (!m_context.core.stage.isFullScreen()) {
        const ControlBarKind kind = m_context.configuration.controlBarType;
        // This comes before the timer is started below, since onFullScreenRequest() stops it and
        // would otherwise cancel this click's own toggle of the channel form.
        if (kind == ControlBarKind::Smartphone)
            onFullScreenRequest();
        else if (kind == ControlBarKind::Tablet && m_context.player.media()
                 && !m_context.status.playing())
            bar.setBarVisible(!bar.isControlBarVisible());
    }
    // Leaves out the strip that the bar takes at the bottom, whether or not the bar is visible.
    // With a view 600 high and a bar of 40, a click at 570 is 30 from the bottom and ignored; one
    // at 500 is 100 away and starts the wait.
    if (m_view.height() - position.y() > bar.barHeight())
        m_channelsClickTimer.start();
}

void PlayerInput::onTap(QPointF position)
{
    ControlBarHost &bar = m_view.bar();
    // The zones divide the screen's pixels, which the view's whole units cover only to within a
    // pixel where a unit is no whole number of them; so the tap is placed among those pixels, at
    // the window's own ratio, of which widgets know only a rounded one.
    const QWidget *window = m_view.window();
    // A widget's window has no handle until its native window is created, hence the fallback.
    const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio()
                                               : m_view.devicePixelRatioF();
    const QPointF corner = QPointF(m_view.mapTo(window, QPoint())) * ratio;
    // Region and tap must share one origin and one unit: both are counted in pixels from the top
    // left of this rectangle.
    const QRect pixels = DevicePixels::covered(QRectF(corner, QSizeF(m_view.size()) * ratio));
    const QPointF tap =
        DevicePixels::pointerAt(m_view.mapTo(window, position), ratio) - QPointF(pixels.topLeft());
    const int region = calcTouchRegion(pixels.width(), pixels.height(), tap.x(), tap.y());
    // Cases that break go on to show the touch information; the channel form returns without it.
    switch (region) {
    case TOUCH_REG_TOPMID:
        m_context.screens.toggleChannelForm();
        return;
    case TOUCH_REG_BOTMID:
        bar.setBarVisible(!bar.isControlBarVisible());
        break;
    case TOUCH_REG_MIDMID:
        m_modes.togglePlayerPause();
        // The status is read after the toggle, so the bar comes up on a pause and is left as it is
        // on a resume.
        if (m_context.status.paused())
            bar.setBarVisible(true);
        break;
    default: {
        // The regions left at either side are the jumps'.
        const JumpInput *jump = std::ranges::find(kJumpInputs, region, &JumpInput::touchRegion);
        // A region missing from the table gives the end iterator, which must not be dereferenced
        // below.
        ORVELIN_CHECK(jump != std::end(kJumpInputs), break);
        m_seeker.jumpPlayback(jump->kind);
    }
    }
    m_context.screens.showTouchInfoScreen();
}

// Reads the state when the wait is over, not at the click, so a pause in between counts.
void PlayerInput::onChannelsClickTimer()
{
    // With nothing playing the panel is all there is to see.
    if (m_context.status.playing() || !m_context.screens.isChannelPanelVisible())
        onInfoControl();
}

} // namespace orvelin
