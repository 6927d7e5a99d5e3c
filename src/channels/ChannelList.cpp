/*
 * Shows the channels through a grid of its own, a filled copy of the model's line-up with its own
 * highlight. Clicks and Enter end in one of three actions: choosing a channel, picking it for a
 * move, or placing the picked one before another. Whenever the order or the profile changes,
 * recreateList() hides the rows, refills them and lets m_rowsReadyTimer bring them back through
 * showRows(). Until then m_rowsShown blocks the keys, and the tiles ignore the mouse. The moving
 * channel ID held by the base class tells which action a press means.
 */
#include "channels/ChannelList.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "channels/lists/ChannelCell.h"
#include "channels/lists/ProfileViewer.h"
#include "controls/InfoList.h"
#include "core/CoreContext.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Style.h"

namespace orvelin {
namespace {

constexpr int kRowHeight = ChannelCell::kRowHeight;
constexpr int kHeightAroundRows = 50;
constexpr int kExpandableWidth = 615;
constexpr int kScrollBarAllowance = 14;
constexpr int kFullWidth = 630;
constexpr int kFewestChannelsToMinimize = 40;

constexpr auto kReorderEnd = 100ms;
constexpr auto kStripBack = 700ms;
constexpr auto kAnnouncementDelay = 100ms;

constexpr int heightFor(int rows)
{
    // At least one row is allowed for, so a list without rows keeps the height of one.
    return kRowHeight * qBound(1, rows, ChannelListScreen::MAX_GROUP_TO_DISPLAY)
           + kHeightAroundRows;
}

} // namespace

ChannelList::ChannelList(const CoreContext &core, ControlChannels &channels,
                         PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo)
    : ChannelListScreen(core, channels, playerSettings, userInfo,
                        {.headerHeight = 32,
                         .rowHeight = kRowHeight,
                         .margins = {5, 4, 4, 10},
                         .expandButton = {80, 18},
                         .closeButton = {20, 20}})
    , m_renderer(new ChannelCell)
{
    Style::setName(this, "channelList");
    Style::setName(tiles(), "channelListVBox");
    tiles()->setRenderer(m_renderer);
    tiles()->setModel(&m_grid.cells());
    Effects::setOpacity(tiles(), 0);
    // The rows start as they are during a rebuild, invisible and deaf to the mouse, until the
    // timer started below calls showRows().
    tiles()->setAttribute(Qt::WA_TransparentForMouseEvents);
    fillRows();
    m_rowsReadyTimer.start();

    connect(tiles(), &InfoList::itemClick, this, &ChannelList::onCellClicked);
    connect(&channels, &ControlChannels::recreateChannelButtons, this, &ChannelList::fillRows);
    connect(&channels, &ControlChannels::gotChannelInfo, this, [this] {
        setReorderMode(std::nullopt);
        fillRows();
        fitToRows();
    });
}

// The tiles outlive the grid.
ChannelList::~ChannelList()
{
    tiles()->setModel(nullptr);
}

void ChannelList::hideForm()
{
    // Otherwise a press still waiting for its second could choose a channel after the list is
    // hidden.
    m_press.cancel();
    m_grid.setBlinking(false);
}

void ChannelList::prepareShowing(int channelID)
{
    setReorderMode(std::nullopt);
    // The rows come before the size, because isExpandable() and fitToRows() read the last active
    // row from the grid.
    fillRows();
    fitToRows();
    if (isExpandable())
        emit onChannelListResizeEvent();
    jumpTo(channelID >= 1 ? channelID : selectedChannelID());
    profileView()->showForm();
    Effects::setOpacity(this, 0);
    fadeIn();
}

void ChannelList::step(int distance)
{
    if (!m_rowsShown)
        return;
    m_grid.step(distance);
    keepRowInView(highlightedRow());
}

void ChannelList::onShortcutTyped(int shortcutNumber)
{
    if (m_grid.offers(shortcutNumber))
        choose(channels().getChannelButton(channels().getChannelIDfromShortcut(shortcutNumber)));
}

void ChannelList::onEnterReleased()
{
    if (!m_rowsShown || highlightedChannelID() == 0)
        return;
    m_clickedChannelID = highlightedChannelID();
    // During a move Enter acts at once, without waiting to see whether a second press follows.
    if (isInEditMode())
        moveBefore(m_clickedChannelID);
    else if (m_press.isSecondPress())
        pickClickedChannel();
}

void ChannelList::onCloseRequest()
{
    m_press.cancel();
    if (isInEditMode())
        cancelMove();
    else
        emit closeChannelListScreen();
}

void ChannelList::onExpandClicked()
{
    const bool scrolls = channels().channelVisibleGroupCount() > MAX_GROUP_TO_DISPLAY;
    btnExpandList()->hide();
    fit({kExpandableWidth + (scrolls ? kScrollBarAllowance : 0), heightFor(MAX_GROUP_TO_DISPLAY)},
        Qt::ScrollBarAlwaysOn);
    emit onChannelListResizeEvent();
}

void ChannelList::onProfileApplied()
{
    // Nothing is reordered, but the rows are rebuilt behind the same fade and splash as after a
    // move.
    recreateList([] {}, [this] { jumpTo(selectedChannelID()); });
}

void ChannelList::fillRows()
{
    const bool low = core().agent.shortcutNumberPosition == GlobalConsts::POS_LOWER_LEFT;
    const QList<ChannelButton> &lineUp = channels().channelButtonArray();
    // A demo user's list ends with the last row that holds a channel that he may watch.
    const int rows = userInfo().isDemo() ? ChannelGrid::lastActiveRow(lineUp)
                                         : channels().channelVisibleGroupCount();
    m_grid.fill(lineUp, rows, low ? ChannelButton::POS_LOWER_LEFT : ChannelButton::POS_UPPER_LEFT);
}

bool ChannelList::isExpandable() const
{
    // A small window is offered only to subscribers with at least 40 channels whose active ones
    // all end above the last row that fits; otherwise there would be nothing to expand to.
    return userInfo().isSubscribed() && !channels().showFullList()
           && channels().channelButtonArray().size() >= kFewestChannelsToMinimize
           && m_grid.lastActiveRow() < MAX_GROUP_TO_DISPLAY;
}

void ChannelList::fitToRows()
{
    btnExpandList()->setVisible(isExpandable());
    if (isExpandable())
        return fit({kExpandableWidth, heightFor(m_grid.lastActiveRow())}, Qt::ScrollBarAlwaysOff);

    const int rows = channels().channelVisibleGroupCount();
    // Lists that fit are cut after the active rows, and the rest is reached by scrolling. With 6
    // visible rows, 4 of them active, 4 are shown with a scroll bar, provided that 6 fit; a demo
    // user gets no bar.
    const int shown =
        rows > MAX_GROUP_TO_DISPLAY ? MAX_GROUP_TO_DISPLAY : channels().channelActiveGroupCount();
    const bool scrolls = rows > shown && !userInfo().isDemo();
    fit({kFullWidth, heightFor(shown)}, scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ChannelList::jumpTo(int channelID)
{
    m_grid.highlight(channelID);

    // Near either end the list shows that end; in between it scrolls in proportion.
    constexpr int kHalf = MAX_GROUP_TO_DISPLAY / 2;
    const int row = highlightedRow();
    const int rows = channels().channelVisibleGroupCount();
    const int end = (rows - MAX_GROUP_TO_DISPLAY) * (kRowHeight + 1);
    // The multiplication comes first, as row / rows would be 0 in whole numbers. Row 20 of 40
    // lands at half of `end`.
    tiles()->setVerticalScrollPosition(row <= kHalf          ? 0
                                       : row >= rows - kHalf ? end
                                                             : row * end / rows);
    keepRowInView(row);
}

void ChannelList::onCellClicked(int index)
{
    // A copy, so that it stays valid even if a listener has the rows refilled.
    const ChannelButton cell = m_grid.cells().channels().at(index);
    if (!cell.showNumber) {
        emit disabledChannelClicked(cell);
        return;
    }

    m_clickedChannelID = cell.channelID;
    // A first press stops here, and onSinglePress() deals with it if no second one follows. A
    // second press picks the channel, or places the moving one.
    if (!m_press.isSecondPress())
        return;
    if (isInEditMode())
        moveBefore(cell.channelID);
    else
        pickClickedChannel();
}

void ChannelList::onSinglePress()
{
    if (isInEditMode())
        moveBefore(m_clickedChannelID);
    else if (channels().isChannelActive(m_clickedChannelID))
        choose(channels().getChannelButton(m_clickedChannelID));
}

void ChannelList::setReorderMode(std::optional<int> movingChannelID)
{
    // Set first, since the lines below ask isInEditMode(). Passing no ID ends the move.
    setMovingChannel(movingChannelID);
    btnClose()->setEnabled(!isInEditMode());
    m_renderer->setMovingChannel(movingChannelID);
    m_grid.setBlinking(!isInEditMode() && isVisible());
    tiles()->viewport()->update();
}

void ChannelList::pickClickedChannel()
{
    setReorderMode(m_clickedChannelID);
    profileView()->disableAllControls();
    setFocusToForm();

    // Remembered before the selection changes, so that cancelMove() can restore it.
    m_selectedBeforeMove = selectedChannelID();
    selectChannel(m_clickedChannelID);
    // Without scrolling: the channel is in view, and must not leave the pointer.
    m_grid.highlight(m_clickedChannelID);
}

void ChannelList::cancelMove()
{
    // The moving channel must be read before setReorderMode() clears it. The highlight returns to
    // the channel that was picked, even if the user has since gone elsewhere.
    m_grid.highlight(*movingChannelID());
    keepRowInView(highlightedRow());
    setReorderMode(std::nullopt);
    selectChannel(m_selectedBeforeMove);
    profileView()->setProfileValues();
}

void ChannelList::moveBefore(int targetID)
{
    // Copied now, because the second function clears the moving channel, while the first may still
    // need its ID.
    const int movedID = *movingChannelID();
    recreateList([this, movedID, targetID] { channels().moveChannel(movedID, targetID); },
                 [this] {
                     setReorderMode(std::nullopt);
                     profileView()->focusForm();
                     jumpTo(selectedChannelID());
                 });
}

void ChannelList::recreateList(const std::function<void()> &reorder,
                               const std::function<void()> &then)
{
    // Steps that overlap: the rows fade out and are refilled, the splash is given `reorder`,
    // `then` runs after 100 ms, and after 700 ms the splash goes and the profile view works again.
    // A ready timer still running from an earlier rebuild is stopped, or it would show the rows in
    // the middle of this one.
    m_rowsReadyTimer.stop();
    m_rowsShown = false;
    tiles()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Effects::fade(tiles(), 0, [this] {
        fillRows();
        // Started after the refill, so that the rows have their full 500 ms before showRows().
        m_rowsReadyTimer.start();
        Timer::singleShot(kAnnouncementDelay, this, [this] {
            emit onChannelMove();
            emit channels().recreateChannelButtons();
        });
    });

    profileView()->setEnabled(false);
    core().busy.showGlobalSplash({.afterFn = {this, reorder}, .modal = false});
    Timer::singleShot(kReorderEnd, this, then);
    Timer::singleShot(kStripBack, this, [this] {
        core().busy.hideGlobalSplash();
        profileView()->setEnabled(true);
        // By now the list may be hidden or the focus elsewhere, and it should not be pulled back.
        if (isVisible() && Focus::isWithin(profileView()))
            profileView()->focusForm();
    });
}

void ChannelList::showRows()
{
    m_rowsShown = true;
    tiles()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Effects::fade(tiles(), 1);
    // A refill can shift the highlighted channel to another row, so the list scrolls to it anew.
    jumpTo(highlightedChannelID());
    emit onListButtonsCreated();
}

} // namespace orvelin
