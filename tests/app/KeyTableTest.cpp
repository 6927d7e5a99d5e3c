#include "app/keys/KeyCommandTable.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;

/// The row that each command reaches, in each interface style, with the guide shown and hidden.
/// A row may do nothing in a style that lacks what it acts on, but it still takes the command:
/// no command may slip through to a row further down that would do something else.
struct Reach
{
    KeyCommand command;
    const char *webShown;
    const char *webHidden;
    const char *stbShown;
    const char *stbHidden;
};

constexpr const char *kNone = nullptr;

/// As for both styles alike.
constexpr Reach same(KeyCommand command, const char *shown, const char *hidden)
{
    return {command, shown, hidden, shown, hidden};
}

// clang-format off
const Reach kReaches[] = {
    same({Enter}, "playRow", "togglePause"),
    same({Enter, Enter}, "playRow", kNone),
    same({Enter, Left}, "channelList", "channelList"),
    same({Enter, Up}, "zapBack", "zapBack"),
    same({Enter, Down}, "zapForward", "zapForward"),
    same({Enter, Right}, "nextTab", kNone),
    same({Enter, Digit5}, kNone, kNone),
    same({Space}, "togglePause", "togglePause"),
    same({MediaPlayPause}, "togglePause", "togglePause"),

    same({Left}, "dayBack", "jumpBack10s"),
    same({Right}, "dayForward", "jumpForward30s"),
    same({Left, Left}, "weekBack", "jumpBack1m"),
    same({Right, Right}, "weekForward", "jumpForward3m"),
    same({LeftBracket}, "weekBack", "weekBack"),
    same({RightBracket}, "weekForward", "weekForward"),

    same({Rewind}, "jumpBack10s", "jumpBack10s"),
    same({Rewind, Rewind}, "jumpBack1m", "jumpBack1m"),
    same({FastForward}, "jumpForward30s", "jumpForward30s"),
    same({FastForward, FastForward}, "jumpForward3m", "jumpForward3m"),
    same({Z}, "jumpBack10s", "jumpBack10s"),
    same({X}, "jumpForward30s", "jumpForward30s"),
    same({C}, "jumpBack1m", "jumpBack1m"),
    same({V}, "jumpForward3m", "jumpForward3m"),
    same({Comma}, "jumpBack10s", "jumpBack10s"),
    same({Period}, "jumpForward30s", "jumpForward30s"),
    same({Semicolon}, "jumpBack1m", "jumpBack1m"),
    same({Quote}, "jumpForward3m", "jumpForward3m"),
    same({MediaPrevious}, "jumpBack10s", "jumpBack10s"),
    same({MediaNext}, "jumpForward30s", "jumpForward30s"),
    same({H}, "slower", "slower"),
    same({J}, "faster", "faster"),

    same({Up}, "rowBack", "playItemInfo"),
    same({Down}, "rowForward", "rowForward"),
    same({Up, Up}, kNone, "channelList"),
    same({Down, Down}, kNone, "channelList"),
    {{PageUp}, "zapForward", kNone, kNone, "zapForward"},
    {{E}, "zapForward", kNone, kNone, "zapForward"},
    {{PageDown}, "zapBack", kNone, kNone, "zapBack"},
    {{R}, "zapBack", kNone, kNone, "zapBack"},

    same({Digit0, Digit3}, "channelGroup", "channelGroup"),
    same({G, Digit3}, "channelGroup", "channelGroup"),
    same({Digit2, Digit4}, "typedChannel", "typedChannel"),
    same({Digit1, Enter}, "typedChannel", "typedChannel"),
    same({MediaLive}, "currentChannel", "currentChannel"),
    same({K}, "channelListScreen", "channelListScreen"),
    same({S}, "channelListScreen", "channelListScreen"),

    same({T}, "today", "today"),
    same({D}, "archiveCalendar", "archiveCalendar"),
    same({Backslash}, "navigatorTab", "navigatorTab"),
    same({P}, "searchPlaying", "searchPlaying"),
    same({Equal}, "bufferServers", "bufferServers"),

    same({A, A}, "nextAudio", "nextAudio"),
    same({A, Digit1}, "audio", "audio"),
    same({Q, Q}, "otherQuality", "otherQuality"),
    same({Q, Digit2}, "quality", "quality"),
    same({W, W}, "nextScale", "nextScale"),
    same({W, Digit2}, "scale", "scale"),

    same({B}, "bookmark", "bookmark"),
    same({F}, kNone, kNone),
    same({Slash}, "help", "help"),
    same({N}, "settings", "settings"),
    same({Escape}, "closeInfo", "closeInfo"),
    same({MediaStop}, "closeInfo", "closeInfo"),
    same({Back}, "infoControl", "infoControl"),
    same({I}, "infoControl", "infoControl"),
    same({Back, Back}, "controlMenu", "controlMenu"),
    same({Menu}, "controlMenu", "controlMenu"),
    same({Search}, "controlMenu", "controlMenu"),
    same({M}, "controlMenu", "controlMenu"),
    same({U}, kNone, kNone),
};
// clang-format on

std::string describe(const KeyCommand &command, bool guideShown)
{
    return std::to_string(keyCode(command.key1)) + "," + std::to_string(keyCode(command.key2))
           + (guideShown ? " with the guide" : " without the guide");
}

struct KeyTable : AppTest, testing::WithParamInterface<int>
{
    bool isWeb() const { return GetParam() == GUI_STYLE_WEB; }

    /// The names of the rows, or "-" for none.
    std::string reached(const KeyCommand &command, bool guideShown)
    {
        menu().guide()->setVisible(guideShown);
        EXPECT_EQ(menu().isEpgPanelVisible(), guideShown);
        const char *row = keyCommandRow(menu(), command);
        return row ? row : "-";
    }

    static std::string expected(const char *row) { return row ? row : "-"; }
};

TEST_P(KeyTable, SendsEachCommandToTheSameRowWhateverTheStyleLacks)
{
    storeSettings([](SettingsModel &settings) { settings.oneClickChannelStart = 0; });
    startUp(GetParam());
    for (const Reach &reach : kReaches) {
        for (const bool shown : {true, false}) {
            const char *row = isWeb() ? (shown ? reach.webShown : reach.webHidden)
                                      : (shown ? reach.stbShown : reach.stbHidden);
            EXPECT_EQ(reached(reach.command, shown), expected(row))
                << describe(reach.command, shown);
        }
    }
}

TEST_P(KeyTable, LetsTheArrowsStepTheChannelOnlyOnTheSetTopBox)
{
    storeSettings([](SettingsModel &settings) { settings.oneClickChannelStart = 1; });
    startUp(GetParam());
    for (const bool shown : {true, false}) {
        EXPECT_EQ(reached({Up}, shown), isWeb() ? (shown ? "rowBack" : "playItemInfo") : "zapBack");
        EXPECT_EQ(reached({Down}, shown), isWeb() ? "rowForward" : "zapForward");
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, KeyTable, testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB),
                         [](const auto &info) {
                             return info.param == GUI_STYLE_WEB ? "Web" : "SetTopBox";
                         });

/// Commands whose rows act on the web layout's channel bar or guide panel.
// clang-format off
const KeyCommand kWebPanelAndBarCommands[] = {
    {Enter}, {Enter, Enter}, {Enter, Right}, {Left, Left}, {Right, Right}, {LeftBracket},
    {RightBracket}, {Digit0, Digit3}, {G, Digit3}, {T}, {D}, {Backslash},
};
// clang-format on

using SetTopBoxKeys = AppTest;

TEST_F(SetTopBoxKeys, DoNothingInARowWhosePartTheLayoutLacks)
{
    startUp(GUI_STYLE_STB);
    menu().guide()->setVisible(true);
    const QList<QWidget *> popUps = stage.popUps().visible();
    const int opened = engine.openCount;
    for (const KeyCommand &command : kWebPanelAndBarCommands) {
        runKeyCommand(menu(), command);
        pass(1s);
        EXPECT_EQ(stage.popUps().visible(), popUps) << describe(command, true);
    }
    EXPECT_EQ(engine.openCount, opened);
}

} // namespace
} // namespace orvelin::test
