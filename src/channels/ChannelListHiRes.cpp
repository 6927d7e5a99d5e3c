/*
 * Shows the model's line-up directly, so that browsing changes the selection itself: the tiles and
 * step() alter it, and showSelection() carries it back to the tiles. For this reason
 * prepareShowing() notes the channel to return to, and onCloseRequest() selects it again. Clicks
 * and releases of Enter share m_press: a single press chooses a channel, a double one toggles edit
 * mode. In edit mode moveBefore() places the moving channel, and timers then end the mode, the
 * splash and the lock against a second move, in that order.
 */
#include "channels/ChannelListHiRes.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "channels/lists/ChannelList_Channels.h"
#include "channels/lists/ProfileViewer.h"
#include "controls/InfoList.h"
#include "core/CoreContext.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

namespace orvelin {
namespace {

constexpr int kRowHeight = ChannelList_Channels::kRowHeight;
constexpr int kFullWidth = 656;
constexpr int kScrollBarAllowance = 20;
constexpr int kHeightPerRow = 60;
constexpr int kHeightAroundRows = 54;
constexpr int kRowsWhenMinimized = 2;

// The stages of a move, counted from its start.
constexpr auto kEditModeEnd = 100ms;
constexpr auto kSplashEnd = 300ms;
constexpr auto kMoveEnd = 500ms;

QSize closeButtonSize()
{
    // Asked while the list is constructed, so the size is that of the palette in use at that
    // moment.
    return Palette::current().isLight ? QSize(16, 16) : QSize(20, 20);
}

} // namespace

ChannelListHiRes::ChannelListHiRes(const CoreContext &core, ControlChannels &channels,
                                   PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo)
    : ChannelListScreen(core, channels, playerSettings, userInfo,
                        {.headerHeight = 30,
                         .rowHeight = kRowHeight,
                         .margins = {5, 4, 4, 4},
                         .expandButton = {100, 18},
                         .closeButton = closeButtonSize()})
    , m_renderer(new ChannelList_Channels(*tiles()))
{
    Style::setName(this, "channelListHiRes");
    tiles()->setRenderer(m_renderer);
    tiles()->setModel(&channels.lineUp());
    tiles()->setFocused(1);

    connect(tiles(), &InfoList::change, this, [this, &channels](int index) {
        // Inactive channels can be reached in the tiles, but they do not become the selection.
        if (const ChannelButton channel = channels.channelButtonArray().at(index); channel.isActive)
            selectChannel(channel.channelID);
    });
    connect(tiles(), &InfoList::itemClick, this, [this, &channels](int index) {
        m_clickedChannelID = channels.channelButtonArray().at(index).channelID;
        if (m_press.isSecondPress())
            toggleEditMode(m_clickedChannelID);
    });
    connect(&channels.lineUp(), &ChannelLineUp::dataChanged, this,
            &ChannelListHiRes::showSelection);
    connect(&channels, &ControlChannels::gotChannelInfo, this, [this] {
        setEditMode(std::nullopt);
        setMinimized(isExpandable());
    });
}

void ChannelListHiRes::prepareShowing(int channelID)
{
    // A press of Enter or a click left over from the last showing must not count in this one.
    m_enterDownTime.reset();
    m_enterToggledEditMode = false;
    m_press.cancel();
    setEditMode(std::nullopt);

    m_playingChannelID = channelID >= 1 ? channelID : selectedChannelID();
    selectChannel(m_playingChannelID);
    showSelection();
    setMinimized(isExpandable());
    if (isExpandable())
        emit onChannelListResizeEvent();
    profileView()->setProfileValues();

    // The list fades in on its first showing only; later ones take away the global splash instead.
    if (std::exchange(m_fadedIn, true))
        core().busy.hideGlobalSplash();
    else
        fadeIn();
}

int ChannelListHiRes::highlightedRow() const
{
    return channels().selChanGroupNdx();
}

void ChannelListHiRes::step(int distance)
{
    if (channels().selectedChannelButton()) {
        channels().setClickNextChannelInProgress(false);
        // Direction and distance are passed apart: -2 becomes (true, 2, false).
        channels().selectNextChannel(distance < 0, qAbs(distance), false);
    } else {
        // With nothing selected there is no place to count from, so any step leads to the first
        // active channel.
        selectChannel(channels().getFirstActiveChannelID());
    }
    keepRowInView(highlightedRow());
}

void ChannelListHiRes::onShortcutTyped(int shortcutNumber)
{
    const int channelID = channels().getChannelIDfromShortcut(shortcutNumber);
    if (channelID < 0)
        return;
    const ChannelButton channel = channels().getChannelButton(channelID);
    if (channel.isActive)
        choose(channel);
    else
        refuse(channel);
}

void ChannelListHiRes::onEnterReleased()
{
    m_enterDownTime.reset();
    // A release that ends a press which already toggled edit mode does nothing more. The flag is
    // exchanged first, so that it is cleared whatever the selection is.
    if (std::exchange(m_enterToggledEditMode, false) || selectedChannelID() < 0)
        return;

    if (isInEditMode())
        moveBefore(selectedChannelID());
    else if (m_press.isSecondPress())
        toggleEditMode(m_clickedChannelID);
    else
        m_clickedChannelID = selectedChannelID();
}

void ChannelListHiRes::onCloseRequest()
{
    m_press.cancel();
    // Undoes the selection made by browsing. An unfinished move is not ended here, but by the next
    // prepareShowing().
    selectChannel(m_playingChannelID);
    emit closeChannelListScreen();
}

void ChannelListHiRes::onExpandClicked()
{
    setMinimized(false);
    emit onChannelListResizeEvent();
}

void ChannelListHiRes::onProfileApplied()
{
    emit channels().recreateChannelButtons();
}

void ChannelListHiRes::onKeyDown(KeyEvent &event)
{
    // Back and Enter are handled here and do not reach the base class.
    if (event.key() == Key::Back)
        onCloseRequest();
    else if (event.key() == Key::Enter)
        onEnterPressed(event.isAutoRepeat());
    else
        ChannelListScreen::onKeyDown(event);
}

bool ChannelListHiRes::isExpandable() const
{
    const auto needsMoreRows = [](const ChannelButton &channel) {
        return channel.visible && channel.channelEnabled && channel.groupID > kRowsWhenMinimized;
    };
    // One visible, enabled channel in group 3 is enough to need the full window. An empty line-up
    // needs no further rows, so it counts as expandable.
    return userInfo().isSubscribed()
           && std::ranges::none_of(channels().channelButtonArray(), needsMoreRows);
}

void ChannelListHiRes::setMinimized(bool minimized)
{
    btnExpandList()->setVisible(minimized);
    if (minimized) {
        fit({kFullWidth, WINDOW_HEIGHT_MINIMIZED}, Qt::ScrollBarAlwaysOff);
    } else {
        // Divided as a real number and rounded up, so that a last row that is only partly filled
        // counts too. 3 rows, if that many fit, give 60 * 3 + 54 = 234 pixels of height.
        const int rows = qCeil(qreal(tiles()->count()) / ChannelLineUp::kGroupSize);
        fit({kFullWidth + kScrollBarAllowance,
             kHeightPerRow * qMin(rows, MAX_GROUP_TO_DISPLAY) + kHeightAroundRows},
            Qt::ScrollBarAlwaysOn);
    }
    // The size has just changed, so the old scroll position no longer suits it.
    centerSelection();
}

void ChannelListHiRes::centerSelection()
{
    constexpr int kHalf = MAX_GROUP_TO_DISPLAY / 2;
    const int row = highlightedRow();
    // Aims to leave half a window of rows above the selected one, but goes no further than the
    // last windowful of the list.
    const int rowsAbove =
        qMin(row - kHalf, channels().channelVisibleGroupCount() - MAX_GROUP_TO_DISPLAY);
    tiles()->setVerticalScrollPosition(rowsAbove * kRowHeight);
    keepRowInView(row);
}

void ChannelListHiRes::showSelection()
{
    tiles()->setSelectedIndex(channels().getChannelIndex(selectedChannelID()));
    m_renderer->restartBlink();
}

void ChannelListHiRes::onEnterPressed(bool autoRepeat)
{
    if (!m_enterDownTime) {
        // The repeats of a press that began on another screen are not ours.
        if (!autoRepeat)
            m_enterDownTime = Clock::uptime();
        return;
    }
    const bool held =
        Clock::uptime() - *m_enterDownTime < GlobalConsts::EDIT_MODE_ENTER_PRESS_DURATION;
    // The flag allows one toggle for each press, however often the key repeats, and tells
    // onEnterReleased() to ignore the release.
    if (held && !std::exchange(m_enterToggledEditMode, true))
        toggleEditMode(selectedChannelID());
}

void ChannelListHiRes::onSinglePress()
{
    const ChannelButton channel = channels().getChannelButton(m_clickedChannelID);
    // Tested before edit mode, so that a single click cannot place the moving channel before an
    // inactive one.
    if (!channel.isActive)
        refuse(channel);
    else if (isInEditMode())
        moveBefore(channel.channelID);
    else
        choose(channel);
}

void ChannelListHiRes::refuse(const ChannelButton &channel)
{
    // Listeners may change the selection, and the click has already moved the mark in the tiles,
    // so both are put back.
    const int selectedBefore = selectedChannelID();
    emit disabledChannelClicked(channel);
    selectChannel(selectedBefore);
    showSelection();
}

void ChannelListHiRes::setEditMode(std::optional<int> movingChannelID)
{
    setMovingChannel(movingChannelID);
    m_renderer->setMovingChannel(movingChannelID);
}

void ChannelListHiRes::toggleEditMode(int channelID)
{
    // A channel is picked only if none is moving and the ID is in the line-up. In all other cases
    // the mode ends, so a double press during a move cancels it.
    const bool picks = !isInEditMode() && channels().getChannelIndex(channelID) >= 0;
    setEditMode(picks ? std::optional(channelID) : std::nullopt);
    setFocusToForm();
}

void ChannelListHiRes::moveBefore(int targetID)
{
    // Until the last timer has run, further moves are ignored. Without this, their timers would
    // mix with those of the first.
    if (std::exchange(m_moveUnderWay, true))
        return;

    profileView()->setEnabled(false);
    // The ID is copied into the function, because edit mode, and the moving channel with it, ends
    // after 100 ms.
    const auto move = [this, movedID = *movingChannelID(), targetID] {
        channels().moveChannel(movedID, targetID);
    };
    core().busy.showGlobalSplash({.afterFn = {this, move}, .modal = false});

    Timer::singleShot(kEditModeEnd, this, [this] {
        setEditMode(std::nullopt);
        // The list may have been closed in the meantime, and a hidden one should not take the
        // focus.
        if (isVisible())
            setFocusToForm();
    });
    Timer::singleShot(kSplashEnd, this, [this] {
        core().busy.hideGlobalSplash();
        // The moved channel may now be in another row, so the list scrolls to the selection again.
        centerSelection();
    });
    Timer::singleShot(kMoveEnd, this, [this] {
        m_moveUnderWay = false;
        profileView()->setEnabled(true);
    });
}

} // namespace orvelin
