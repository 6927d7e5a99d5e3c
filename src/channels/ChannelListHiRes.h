#pragma once

#include "channels/ChannelListScreen.h"

namespace orvelin {

class ChannelList_Channels;

/// The channel list of the set-top-box layouts. It shows the model's own line-up and moves the
/// model's own selection, which it puts back on the playing channel when the user closes it.
///
/// A double click, a double Enter or a held Enter picks a channel; the next click or Enter puts it
/// before another.
class ChannelListHiRes final : public ChannelListScreen
{
    Q_OBJECT

public:
    static constexpr int WINDOW_HEIGHT_MINIMIZED = 172;

    ChannelListHiRes(const CoreContext &core, ControlChannels &channels,
                     PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo);

private:
    void prepareShowing(int channelID) override;
    int highlightedRow() const override;
    void step(int distance) override;
    void onShortcutTyped(int shortcutNumber) override;
    void onEnterReleased() override;
    void onCloseRequest() override;
    void onExpandClicked() override;
    void onProfileApplied() override;
    void onKeyDown(KeyEvent &event) override;

    bool isExpandable() const;
    void setMinimized(bool minimized);
    void centerSelection();
    void showSelection();

    void onEnterPressed(bool autoRepeat);
    void onSinglePress();
    void refuse(const ChannelButton &channel);
    void setEditMode(std::optional<int> movingChannelID);
    void toggleEditMode(int channelID);
    void moveBefore(int targetID);

    ChannelList_Channels *m_renderer;
    /// Shared by clicks and releases of Enter.
    DoublePress m_press{[this] { onSinglePress(); }};
    int m_clickedChannelID = -1;
    int m_playingChannelID = -1;
    /// When the Enter that is still held went down.
    std::optional<Clock::Duration> m_enterDownTime;
    bool m_enterToggledEditMode = false;
    bool m_moveUnderWay = false;
    bool m_fadedIn = false;
};

} // namespace orvelin
