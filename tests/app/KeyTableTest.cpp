/*
 * Checks which user command a key or pair of keys gives, by looking it up in the key table for the
 * state of a running app. The expectations stand in kReaches, one row for each key command, and
 * KeyTable goes through them in both interface styles with the guide shown and hidden. These
 * lookups run nothing; commands and expectations are compared as text made by named(). The last
 * test does run commands, to see that those the set-top box layout does not offer have no effect
 * there.
 */
#include "app/commands/UserCommands.h"
#include "app/keys/KeyCommandTable.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;

using enum UserCommand;
using Call = CommandCall;
/// A command, or none.
struct Expected
{
    // The constructors are left implicit so that a row can list nullopt, a bare command or a
    // command with a value. An optional alone would not take a bare command, as that needs two
    // conversions.
    Expected(std::nullopt_t) {}
    Expected(UserCommand command)
        : call(CommandCall{command})
    {}
    Expected(CommandCall call)
        : call(call)
    {}

    std::optional<CommandCall> call;
};

/// The user's command that the keys give, in each interface style, with the guide shown and hidden.
/// A command may do nothing in a style that lacks what it acts on, but the keys still give it: they
/// may not slip through to a row further down that would do something else.
struct Reach
{
    // The four expectations below are filled by position, so their order has to match the rows of
    // kReaches and the return in same().
    KeyCommand keys;
    Expected webShown;
    Expected webHidden;
    Expected stbShown;
    Expected stbHidden;
};

// Stands ahead of kReaches, which copies it: objects at namespace scope are initialized in the
// order of their definitions within a file.
const Expected kNone = std::nullopt;

/// As for both styles alike.
Reach same(KeyCommand keys, Expected shown, Expected hidden)
{
    // The pair is repeated for the second style: Left with DayBack and JumpBack10s becomes
    // DayBack, JumpBack10s, DayBack, JumpBack10s.
    return {keys, shown, hidden, shown, hidden};
}

// clang-format off
const Reach kReaches[] = {
    same({Enter}, PlayRow, TogglePause),
    same({Enter, Enter}, PlayRow, kNone),
    same({Enter, Left}, ChannelList, ChannelList),
    same({Enter, Up}, ZapBack, ZapBack),
    same({Enter, Down}, ZapForward, ZapForward),
    same({Enter, Right}, NextTab, kNone),
    same({Enter, Digit5}, kNone, kNone),
    same({Space}, TogglePause, TogglePause),
    same({MediaPlayPause}, TogglePause, TogglePause),

    same({Left}, DayBack, JumpBack10s),
    same({Right}, DayForward, JumpForward30s),
    same({Left, Left}, WeekBack, JumpBack1m),
    same({Right, Right}, WeekForward, JumpForward3m),
    same({LeftBracket}, WeekBack, WeekBack),
    same({RightBracket}, WeekForward, WeekForward),

    same({Rewind}, JumpBack10s, JumpBack10s),
    same({Rewind, Rewind}, JumpBack1m, JumpBack1m),
    same({FastForward}, JumpForward30s, JumpForward30s),
    same({FastForward, FastForward}, JumpForward3m, JumpForward3m),
    same({Z}, JumpBack10s, JumpBack10s),
    same({X}, JumpForward30s, JumpForward30s),
    same({C}, JumpBack1m, JumpBack1m),
    same({V}, JumpForward3m, JumpForward3m),
    same({Comma}, JumpBack10s, JumpBack10s),
    same({Period}, JumpForward30s, JumpForward30s),
    same({Semicolon}, JumpBack1m, JumpBack1m),
    same({Quote}, JumpForward3m, JumpForward3m),
    same({MediaPrevious}, JumpBack10s, JumpBack10s),
    same({MediaNext}, JumpForward30s, JumpForward30s),
    same({H}, Slower, Slower),
    same({J}, Faster, Faster),

    same({Up}, RowBack, PlayItemInfo),
    same({Down}, RowForward, RowForward),
    same({Up, Up}, kNone, ChannelList),
    same({Down, Down}, kNone, ChannelList),
    {{PageUp}, ZapForward, kNone, kNone, ZapForward},
    {{E}, ZapForward, kNone, kNone, ZapForward},
    {{PageDown}, ZapBack, kNone, kNone, ZapBack},
    {{R}, ZapBack, kNone, kNone, ZapBack},

    same({Digit0, Digit3}, Call{ChannelGroup, 3}, Call{ChannelGroup, 3}),
    same({G, Digit3}, Call{ChannelGroup, 3}, Call{ChannelGroup, 3}),
    same({Digit2, Digit4}, Call{TypedChannel, 24}, Call{TypedChannel, 24}),
    same({Digit1, Enter}, Call{TypedChannel, 1}, Call{TypedChannel, 1}),
    same({MediaLive}, PlayLive, PlayLive),
    same({K}, ChannelList, ChannelList),
    same({S}, ChannelList, ChannelList),

    same({T}, Today, Today),
    same({D}, ArchiveCalendar, ArchiveCalendar),
    same({Backslash}, NavigatorTab, NavigatorTab),
    same({P}, OpenSearchForPlaying, OpenSearchForPlaying),
    same({Equal}, BufferServers, BufferServers),

    same({A, A}, Call{Audio, AUDIOLANG_NDX_NEXT}, Call{Audio, AUDIOLANG_NDX_NEXT}),
    same({A, Digit1}, Call{Audio, 1}, Call{Audio, 1}),
    same({Q, Q}, Call{Quality, -1}, Call{Quality, -1}),
    same({Q, Digit2}, Call{Quality, 2}, Call{Quality, 2}),
    same({W, W}, Call{Scale, SCALE_MODE_NDX_NEXT}, Call{Scale, SCALE_MODE_NDX_NEXT}),
    same({W, Digit2}, Call{Scale, 2}, Call{Scale, 2}),

    same({B}, Bookmark, Bookmark),
    same({F}, kNone, kNone),
    same({Slash}, Help, Help),
    same({N}, Call{UserPanel, USER_PANEL_SETTINGS}, Call{UserPanel, USER_PANEL_SETTINGS}),
    same({Escape}, CloseGuide, CloseGuide),
    same({MediaStop}, CloseGuide, CloseGuide),
    same({Back}, ToggleGuide, ToggleGuide),
    same({I}, ToggleGuide, ToggleGuide),
    same({Back, Back}, ControlMenu, ControlMenu),
    same({Menu}, ControlMenu, ControlMenu),
    same({Search}, ControlMenu, ControlMenu),
    same({M}, ControlMenu, ControlMenu),
    same({U}, kNone, kNone),
};
// clang-format on

std::string describe(const KeyCommand &command, bool guideShown)
{
    // Gives the keys as numbers, the form in which a failing row is reported.
    return std::to_string(keyCode(command.key1)) + "," + std::to_string(keyCode(command.key2))
           + (guideShown ? " with the guide" : " without the guide");
}

// The parameter is the interface style, GUI_STYLE_WEB or GUI_STYLE_STB, with which the test starts
// the app.
struct KeyTable : AppTest, testing::WithParamInterface<int>
{
    bool isWeb() const { return GetParam() == GUI_STYLE_WEB; }

    /// The command's name and value, or "-" for none.
    std::string reached(const KeyCommand &keys, bool guideShown)
    {
        // The lookup depends on the guide through the app's key state, so the real guide is shown
        // or hidden rather than a flag passed along. The check that follows makes sure that the
        // app sees the change before the table is asked.
        menu().guide()->setVisible(guideShown);
        EXPECT_EQ(menu().isEpgPanelVisible(), guideShown);
        return named(commandOf(menu().keyState(), keys));
    }

    static std::string named(const std::optional<CommandCall> &call)
    {
        if (!call)
            return "-";
        // The value belongs to the comparison: Digit2 with Digit4 and Digit1 with Enter both give
        // TypedChannel, and just the 24 and the 1 tell them apart.
        return std::string(UserCommands::nameOf(call->command)) + " " + std::to_string(call->value);
    }
};

TEST_P(KeyTable, GiveTheSameCommandWhateverTheStyleLacks)
{
    // Stored before the start. With the setting at 1 a single Up or Down steps the channel on the
    // set-top box, and the rows for these two keys would not hold.
    storeSettings([](SettingsModel &settings) { settings.oneClickChannelStart = 0; });
    startUp(GetParam());
    for (const Reach &reach : kReaches) {
        for (const bool shown : {true, false}) {
            // Picks one of the row's four columns. PageUp shows why style and guide both count:
            // the web gives ZapForward with the guide shown and nothing with it hidden, the
            // set-top box the reverse.
            const Expected &call = isWeb() ? (shown ? reach.webShown : reach.webHidden)
                                           : (shown ? reach.stbShown : reach.stbHidden);
            // Not fatal, so one wrong row does not keep the others from being checked; the
            // description names the keys and the state of the guide.
            EXPECT_EQ(reached(reach.keys, shown), named(call.call)) << describe(reach.keys, shown);
        }
    }
}

TEST_P(KeyTable, LetsTheArrowsStepTheChannelOnlyOnTheSetTopBox)
{
    storeSettings([](SettingsModel &settings) { settings.oneClickChannelStart = 1; });
    startUp(GetParam());
    for (const bool shown : {true, false}) {
        // On the web the setting changes nothing, and Up gives the same two commands as in
        // kReaches. On the set-top box it gives ZapBack whether the guide is shown or not, and
        // Down gives ZapForward, the same directions as after Enter.
        const UserCommand up = isWeb() ? (shown ? RowBack : PlayItemInfo) : ZapBack;
        EXPECT_EQ(reached({Up}, shown), named(Call{up}));
        EXPECT_EQ(reached({Down}, shown), named(Call{isWeb() ? RowForward : ZapForward}));
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, KeyTable, testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB),
                         [](const auto &info) {
                             // The returned text becomes part of the test's name, so it has to
                             // differ between the styles and consist of letters, digits or
                             // underscores.
                             return info.param == GUI_STYLE_WEB ? "Web" : "SetTopBox";
                         });

/// Keys whose commands act on the web layout's channel bar or guide panel.
// clang-format off
const KeyCommand kWebPanelAndBarCommands[] = {
    {Enter}, {Enter, Enter}, {Enter, Right}, {Left, Left}, {Right, Right}, {LeftBracket},
    {RightBracket}, {Digit0, Digit3}, {G, Digit3}, {T}, {D}, {Backslash},
};
// clang-format on

using SetTopBoxKeys = AppTest;

TEST_F(SetTopBoxKeys, GiveCommandsThatTheLayoutDoesNotOfferAndThatDoNothing)
{
    startUp(GUI_STYLE_STB);
    // Some of these keys need the guide to reach the command meant here: with it hidden, Enter
    // twice gives none, which would stop the test, and Left twice gives JumpBack1m instead of
    // WeekBack.
    menu().guide()->setVisible(true);
    // Taken after the guide is shown and before the first command, as the state to which each
    // command is compared.
    const QList<QWidget *> popUps = stage.popUps().visible();
    const int opened = engine.openCount;
    for (const KeyCommand &keys : kWebPanelAndBarCommands) {
        const std::optional<CommandCall> call = commandOf(menu().keyState(), keys);
        // Without a command there is nothing to run, so this ends the test. The keys must still
        // give one although the layout does not offer it; otherwise they could fall through to
        // another row.
        ASSERT_TRUE(call) << describe(keys, true);
        EXPECT_FALSE(UserCommands::isOffered(menu().layout(), call->command))
            << describe(keys, true);
        // Run directly in spite of not being offered, so that the command itself has to do nothing
        // in this layout.
        menu().commands().run(*call);
        // Leaves time for an effect that comes with a delay, such as a window that opens later,
        // before the pop-ups are compared.
        pass(1s);
        EXPECT_EQ(stage.popUps().visible(), popUps) << describe(keys, true);
    }
    // Checked once for the whole list: it fails if any of the commands made the engine open
    // something, but does not tell which.
    EXPECT_EQ(engine.openCount, opened);
}

} // namespace
} // namespace orvelin::test
