#pragma once

namespace orvelin {

/// What the user may ask of the program, whether by a key, an item of the control menu or a button
/// of a guide or a panel. Each has one handler, in `UserCommands`.
enum class UserCommand {
    // Playback
    TogglePause,
    Slower,
    Faster,
    JumpBack10s,
    JumpForward30s,
    JumpBack1m,
    JumpForward3m,
    /// The value is the length in minutes, negative backwards.
    JumpCustom,
    /// The value is the language, counted from 1, or `AUDIOLANG_NDX_NEXT`.
    Audio,
    /// The value is the language of the selected channel, counted from 0.
    ChannelAudio,
    /// The value is the picture quality, or -1 for the channel's partner in the other one.
    Quality,
    /// The value is a `SCALE_MODE_` index, or `SCALE_MODE_NDX_NEXT`.
    Scale,

    // Channels
    ZapBack,
    ZapForward,
    /// These play the channel reached once the steps pause.
    ZapLiveBack,
    ZapLiveForward,
    PlayLive,
    /// The value is the number typed: two digits, or a first one that no second digit followed.
    TypedChannel,
    /// The value is the group, from the channel bar's first.
    ChannelGroup,
    ChannelList,

    // The guide
    ToggleGuide,
    CloseGuide,
    PlayRow,
    RowBack,
    RowForward,
    DayBack,
    DayForward,
    WeekBack,
    WeekForward,
    Today,
    NextTab,
    NavigatorTab,
    /// In the guide panel while it is shown.
    ArchiveCalendar,
    // These bring the guide up first.
    OpenCalendar,
    OpenNowOn,
    OpenLastViewed,
    OpenSearch,
    OpenSearchForPlaying,
    OpenBookmarks,
    PlayItemInfo,
    BufferServers,
    ToggleBufferInfo,

    // Windows
    ControlMenu,
    Help,
    /// The value is the tab, a `USER_PANEL_` value.
    UserPanel,
    Bookmark,
    Post,
};

/// A command with its value, where it has one.
struct CommandCall
{
    UserCommand command;
    int value = 0;

    bool operator==(const CommandCall &) const = default;
};

} // namespace orvelin
