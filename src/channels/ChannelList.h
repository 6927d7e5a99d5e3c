#pragma once

#include "channels/ChannelListScreen.h"
#include "channels/lists/ChannelGrid.h"

namespace orvelin {

class ChannelCell;

/// The channel list of the web layout. Browsing it leaves the model's selection alone, and only
/// active channels that are no previews can be chosen.
///
/// A double click or a double Enter picks a channel; the next click or Enter puts it before
/// another. Meanwhile the list cannot be closed, and a close key cancels the move.
class ChannelList final : public ChannelListScreen
{
    Q_OBJECT

public:
    ChannelList(const CoreContext &core, ControlChannels &channels,
                PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo);
    ~ChannelList() override;

    void hideForm() override;
    /// 0 while nothing is highlighted.
    int highlightedChannelID() const { return m_grid.highlightedID(); }

signals:
    /// The list has changed the order. The model's recreateChannelButtons() follows at once.
    void onChannelMove();
    /// The rows have been built or rebuilt, and begin to fade in.
    void onListButtonsCreated();

private:
    void prepareShowing(int channelID) override;
    int highlightedRow() const override { return m_grid.highlightedRow(); }
    void step(int distance) override;
    void onShortcutTyped(int shortcutNumber) override;
    void onEnterReleased() override;
    void onCloseRequest() override;
    void onExpandClicked() override;
    void onProfileApplied() override;

    void fillRows();
    bool isExpandable() const;
    void fitToRows();
    void jumpTo(int channelID);

    void onCellClicked(int index);
    void onSinglePress();
    void setReorderMode(std::optional<int> movingChannelID);
    void pickClickedChannel();
    void cancelMove();
    void moveBefore(int targetID);
    void recreateList(const std::function<void()> &reorder, const std::function<void()> &then);
    void showRows();

    ChannelGrid m_grid;
    ChannelCell *m_renderer;
    /// False while the rows are built or rebuilt, when the cells are not to be seen: then neither
    /// the arrow keys nor Enter nor the pointer act on them.
    bool m_rowsShown = false;
    /// Shared by clicks and releases of Enter.
    DoublePress m_press{[this] { onSinglePress(); }};
    int m_clickedChannelID = 0;
    int m_selectedBeforeMove = -1;
    Timer m_rowsReadyTimer{Timer::SingleShot, 500ms, [this] { showRows(); }};
};

} // namespace orvelin
