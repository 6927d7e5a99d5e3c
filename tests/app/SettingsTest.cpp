/*
 * Checks, without opening a window, how the scale and the layout are chosen and how the server's
 * and the user's records become the settings in force. The scale tests first pin the factor of a
 * device and that of a page alone, then run chooseScale over many desktops and compare its result
 * with those same two functions. The mapping tests pass a settings object to an apply function and
 * read it back, so what counts is the state left behind as much as the returned value. Tables of
 * rows carry most cases, and a failing row is named by its contents or its index.
 */
#include "app/settings/ServiceSettings.h"
#include "app/settings/SettingsMapping.h"
#include "app/settings/StartupChoices.h"
#include "core/AgentTraits.h"
#include "core/PlayerSettingsVO.h"
#include "platform/host/Capabilities.h"
#include "platform/ui/Scale.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/ui/QtRounding.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

const AgentTraits kAgent = AgentTraits::of(AGENT_RUKSO);
const Capabilities kLinux{.version = "LNX 32,0,0,0"};

TEST(StartupChoices, ScaleByTheShorterSide)
{
    // Turning the screen leaves the factor alone: 1080 x 1920 gives 2, like 1920 x 1080. The
    // factor does not simply grow with the size, as 2560 x 1440 gets 2.56 but 3840 x 2160 only
    // 2.5.
    const std::pair<QSize, qreal> cases[] = {{{1920, 1080}, 2},
                                             {{1080, 1920}, 2},
                                             {{1280, 720}, 1.28},
                                             {{2560, 1440}, 2.56},
                                             {{3840, 2160}, 2.5}};
    for (const auto &[screen, factor] : cases)
        EXPECT_DOUBLE_EQ(getAppScaleFactor(screen), factor);
}

TEST(StartupChoices, ScaleAPageDownOnlyWhereItsWindowIsSmallerThanTheLeastStage)
{
    // The factor is the smallest of 1, width / 960 and height / 540. For 800 x 480 the width
    // decides, 0.833 against 0.889; for 1280 x 480 the height does, though the width has room to
    // spare.
    const std::pair<QSize, qreal> cases[] = {{{1280, 720}, 1},          {{960, 540}, 1},
                                             {{3840, 2160}, 1},         {{800, 480}, 800.0 / 960},
                                             {{854, 480}, 480.0 / 540}, {{1280, 480}, 480.0 / 540},
                                             {{640, 1000}, 640.0 / 960}};
    for (const auto &[window, factor] : cases)
        EXPECT_DOUBLE_EQ(getPageScaleFactor(window), factor) << testing::PrintToString(window);
}

TEST(StartupChoices, OpenAWindowOfEveryPixelAskedOnEveryDesktop)
{
    const struct
    {
        // The size is in physical pixels, beside the ratio that the desktop already scales by.
        Scale::Screen screen;
        bool inPage;
        std::optional<QSize> asked;
        QSize window;
        // In units of the layout, not pixels. For a page on 1366 x 768 at 1.25, the wanted 1280 x
        // 720 desktop pixels would be 1600 x 900 physical ones, so the window is held to the
        // screen; divided by 1.25 that is 1093 x 614 units at factor 1. At 1.5 only about 911 x
        // 512 remain, so the stage stays at 960 x 540 and the factor drops below 1.
        QSize stage;
    } cases[] = {
        {{{1920, 1080}, 1}, false, {}, {1920, 1080}, {960, 540}},
        {{{1920, 1080}, 2}, false, {}, {1920, 1080}, {960, 540}},
        {{{3840, 2160}, 2}, false, {}, {3840, 2160}, {1536, 864}},
        {{{1366, 768}, 1}, false, {}, {1366, 768}, {1000, 562}},
        {{{1366, 768}, 1.25}, false, {}, {1366, 768}, {1000, 562}},
        {{{1366, 768}, 1.5}, false, {}, {1366, 768}, {1000, 562}},
        {{{1366, 768}, 1.75}, false, {}, {1366, 768}, {1000, 562}},
        {{{1366, 768}, 2}, false, {}, {1366, 768}, {1000, 562}},
        {{{1366, 768}, 3}, false, {}, {1366, 768}, {1000, 562}},
        {{{1280, 800}, 1}, false, {}, {1280, 800}, {900, 562}},
        {{{1280, 800}, 1.5}, false, {}, {1280, 800}, {900, 562}},
        {{{1280, 800}, 3}, false, {}, {1280, 800}, {900, 562}},
        // A window asked for counts as the screen, whatever the screen.
        {{{1920, 1080}, 2}, false, QSize(1280, 720), {1280, 720}, {1000, 562}},
        {{{1366, 768}, 1.75}, false, QSize(1280, 720), {1280, 720}, {1000, 562}},
        {{{1280, 800}, 3}, false, QSize(1280, 720), {1280, 720}, {1000, 562}},
        {{{1280, 720}, 1}, false, QSize(1920, 1080), {1920, 1080}, {960, 540}},
        // A page's window is 1280 x 720 desktop pixels, as far as the screen holds it.
        {{{1920, 1080}, 1}, true, {}, {1280, 720}, {1280, 720}},
        {{{1920, 1080}, 1.5}, true, {}, {1920, 1080}, {1280, 720}},
        {{{1920, 1080}, 2}, true, {}, {1920, 1080}, {960, 540}},
        {{{1366, 768}, 1}, true, {}, {1280, 720}, {1280, 720}},
        {{{1366, 768}, 1.25}, true, {}, {1366, 768}, {1093, 614}},
        {{{1366, 768}, 1.5}, true, {}, {1366, 768}, {960, 540}},
        {{{1366, 768}, 2}, true, {}, {1366, 768}, {960, 540}},
        {{{1366, 768}, 3}, true, {}, {1366, 768}, {960, 540}},
        {{{1280, 800}, 1.75}, true, {}, {1280, 800}, {960, 600}},
        {{{1280, 800}, 3}, true, {}, {1280, 800}, {960, 600}},
        {{{1920, 1080}, 1}, true, QSize(800, 480), {800, 480}, {960, 576}},
        {{{1920, 1080}, 2}, true, QSize(800, 480), {800, 480}, {960, 576}},
        {{{1920, 1080}, 2}, true, QSize(1280, 720), {1280, 720}, {960, 540}},
        {{{1366, 768}, 1.75}, true, QSize(1280, 720), {1280, 720}, {960, 540}},
        {{{1280, 720}, 1}, true, QSize(1920, 1080), {1280, 720}, {1280, 720}},
    };
    for (const auto &[screen, inPage, asked, window, stage] : cases) {
        SCOPED_TRACE(testing::Message()
                     << (inPage ? "page on " : "device on ") << testing::PrintToString(screen.size)
                     << " at " << screen.desktopRatio << " asked "
                     << testing::PrintToString(asked.value_or(QSize())));
        const Scale::Result scale = chooseScale(screen, inPage, asked);
        EXPECT_EQ(scale.window, window);
        EXPECT_EQ(scale.stage, stage);
        EXPECT_TRUE(coversToThePixel(scale));
        // The size asked for is reported even where a page's window cannot reach it: the last row
        // gives 1920 x 1080 here with a window of 1280 x 720.
        EXPECT_EQ(scale.screen, asked.value_or(screen.size));
        if (inPage) {
            // Bounding or expanding a size leaves it unchanged only if both sides already keep the
            // limit. A device's window is exempt, since 1920 x 1080 may be asked for on a screen
            // of 1280 x 720.
            EXPECT_EQ(scale.window.boundedTo(screen.size), scale.window);
            EXPECT_EQ(scale.stage.expandedTo(kLeastStage), scale.stage);
        }
        // What the screens read, in desktop pixels to a unit: 1 in a page that has room.
        EXPECT_DOUBLE_EQ(scale.factor, inPage ? getPageScaleFactor(screen.toDesktop(window))
                                              : getAppScaleFactor(window) / screen.desktopRatio);
    }
}

TEST(StartupChoices, TakeTheStoredStyleUnlessSomethingForcesAnother)
{
    const struct
    {
        // The first and fourth rows differ only in fontSize: with it the stored set-top style
        // holds in a page, without it the page gets the web style. mobileMode2 overrides a stored
        // web style at runtime 320, but does not force the set-top style at 101.
        SettingsModel stored;
        bool inPage;
        int runtime;
        int style;
    } cases[] = {
        {{.GUIStyle = GUI_STYLE_STB}, true, 320, GUI_STYLE_WEB},
        {{}, false, 320, GUI_STYLE_STB},
        {{.fontSize = 12}, false, 320, GUI_STYLE_WEB},
        {{.fontSize = 12, .GUIStyle = GUI_STYLE_STB}, true, 320, GUI_STYLE_STB},
        {{.fontSize = 12, .mobileMode2 = 1, .GUIStyle = GUI_STYLE_WEB}, true, 320, GUI_STYLE_STB},
        {{.fontSize = 12, .mobileMode2 = 1}, false, 101, GUI_STYLE_WEB},
    };
    // The row has to be bound by reference, because its address less the start of the array is the
    // index printed on failure.
    for (const auto &row : cases)
        EXPECT_EQ(chooseGUIStyle(row.stored, kAgent, row.inPage, row.runtime), row.style)
            << &row - cases;
    // The agent can decide too: this one gets the set-top style in a page with nothing stored.
    EXPECT_EQ(chooseGUIStyle({}, AgentTraits::of(AGENT_NESKO), true, 320), GUI_STYLE_STB);
}

TEST(ServiceSettings, HoldEachHostToItsOwnRangeOfVersions)
{
    // Each call starts from new settings, so no answer depends on an earlier one.
    const auto complies = [](const Value &ranges, bool inPage) {
        PlayerSettingsVO settings(kLinux);
        return applyAppSettings(settings, ValueRecord{{"PLAYER_VERSION", ranges}}, 20, inPage);
    };
    // The colon parts the page's range from the device's, so one value passes in a page and fails
    // on a device. A value without a colon binds the device as well.
    EXPECT_TRUE(complies("1.11.0-1.11.9:1.10.0", true));
    EXPECT_FALSE(complies("1.11.0-1.11.9:1.10.0", false));
    EXPECT_TRUE(complies("1.11.2", false));
    // A missing range is a refusal, not the absence of a limit.
    EXPECT_FALSE(complies({}, false));
}

TEST(ServiceSettings, CorrectTheServersTimeByHalfTheRoundTrip)
{
    // Never named again, yet the difference expected below needs a clock that stands still, ten
    // seconds behind the server's time.
    ManualClock clock;
    PlayerSettingsVO settings(kLinux);
    // Without SERVER_TIME the record is refused, even though it names another setting.
    EXPECT_FALSE(applyPlayerSettings(settings, ValueRecord{{"DAYS_FOR_EPG", 3}}, 0ms));
    ASSERT_TRUE(applyPlayerSettings(
        settings, ValueRecord{{"SERVER_TIME", "2024-03-15 12:00:10"}, {"DAYS_FOR_EPG", "14"}},
        800ms));
    // In milliseconds: the 10 seconds between the clocks plus 400, half of the 800 that the
    // request took.
    EXPECT_EQ(settings.timeDiff(), 10'400);
    EXPECT_EQ(settings.daysForEPG, 14);
    EXPECT_EQ(settings.tier1Days, 0);

    // Numbers out of range are clamped and the record is still accepted.
    for (const auto &[named, kept] :
         {std::pair{INT_MAX, PlayerSettingsVO::kMostDaysForEPG}, {-5, 0}}) {
        ASSERT_TRUE(applyPlayerSettings(
            settings, ValueRecord{{"SERVER_TIME", "2024-03-15 12:00:10"}, {"DAYS_FOR_EPG", named}},
            0ms));
        EXPECT_EQ(settings.daysForEPG, kept) << named;
    }
}

TEST(UserSettingsMapping, ChoosesAndCorrectsTheTransport)
{
    const struct
    {
        const char *runtime;
        // A stored -1 leaves the choice to the program: the search is on and starts from 3 on WIN
        // or 2 on LNX. Any other value turns the search off, even when it is corrected, as 77 is
        // to 2. The slot matters as well: an administrator's 4 stays 4 in slot 0 but becomes 1 in
        // slot 1.
        int stored, slot;
        bool admin;
        int protocol;
        bool searches;
        // What pluginNdx holds afterwards: slot 9 comes out as 2, and slot 2 under LNX 11,1 as 1.
        int slotInForce;
    } cases[] = {
        {"WIN 32,0,0,0", -1, 2, false, 3, true, 2},  {"LNX 32,0,0,0", -1, 2, false, 2, true, 2},
        {"WIN 32,0,0,0", 4, 0, false, 2, false, 0},  {"LNX 32,0,0,0", 4, 0, true, 4, false, 0},
        {"LNX 32,0,0,0", 4, 1, true, 1, false, 1},   {"IOS 32,0,0,0", 5, 2, false, 0, false, 2},
        {"LNX 11,1,0,0", 77, 2, false, 2, false, 1}, {"LNX 32,0,0,0", 5, 9, false, 5, false, 2},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        PlayerSettingsVO settings({.version = row.runtime});
        SettingsModel user{.connProtocol4 = row.stored, .pluginNdx = row.slot};
        applyUserSettings(user, settings, {.agent = kAgent, .isAdmin = row.admin});
        EXPECT_EQ(settings.getProtocolSelectedIndex(), row.protocol);
        EXPECT_EQ(settings.protocolAutoSelect, row.searches);
        EXPECT_EQ(settings.pluginNdx, row.slotInForce);
    }
}

TEST(UserSettingsMapping, OverridesWhatTheDeviceOrTheAgentDecides)
{
    const AgentTraits mirnak = AgentTraits::of(AGENT_MIRNAK);
    const SettingsCircumstances phone{.agent = mirnak, .hasCamera = true};
    PlayerSettingsVO settings(kLinux);
    settings.GUIStyle = GUI_STYLE_WEB;
    // Each value here differs from what must come out: 1 becomes 2, 150 becomes 100, and the 1 for
    // closing panels becomes false.
    SettingsModel user{.cntrlBarSize = 1, .sigBufferSize2 = 150, .autoClosePanelsOnPlaying = 1};
    applyUserSettings(user, settings, phone);

    EXPECT_EQ(settings.controlButtonSizeVar, 2);
    EXPECT_FALSE(settings.autoClosePanelsOnPlaying);
    EXPECT_EQ(settings.signalBufferTime(), 100);
    EXPECT_EQ(settings.mobileMode_, 1);
    // The mapping also writes to the user's model, so a caller that stores the model afterwards
    // stores the forced style.
    EXPECT_EQ(user.GUIStyle, GUI_STYLE_STB);
    EXPECT_EQ(settings.epgTimeLabel, "CHICAGO");
    EXPECT_EQ(settings.profileID, 0);
    EXPECT_EQ(makeDefaultSettings(settings, phone).fontSize, 14);
}

} // namespace
} // namespace orvelin::test
