/*
 * Drives the whole program in its web style through clicks and keys, and checks the channel bar
 * and the guide panel against the player, the stored settings and the count of opened streams.
 * Tests usually call startUp() first, then act through the fixture's helpers, which look the
 * widgets up on the stage at the time of the call. Playback is awaited by channel or by guide item
 * before anything is asserted about it. Settings that a start has to pick up are stored before it,
 * and two tests reset the app to start it again with what was stored.
 */
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/Screens.h"
#include "app/menu/ControlMenu.h"
#include "channels/ChannelList.h"
#include "channels/Channels.h"
#include "channels/ProfileNameChange.h"
#include "channels/UnlockChannel.h"
#include "controls/ClickableLabel.h"
#include "controls/LogoButton.h"
#include "controls/RadioButtonGroup.h"
#include "core/funcs/Dates.h"
#include "core/overlays/BusyOverlays.h"
#include "guide_web/EPG.h"
#include "guide_web/grid/InfoGrid.h"
#include "notices/Help.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Style.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "userpanel/UserPanel.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/settings/SettingsForm.h"

#include <QCalendarWidget>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

struct WebLayoutTest : AppTest
{
    // Hides the base method so that a test in this fixture gets the web style without naming it.
    void startUp() { AppTest::startUp(GUI_STYLE_WEB); }

    // Looked up afresh on each call, so the result stays right after app.reset() and a second
    // start. It dereferences the find, so the program must be up.
    Channels &bar() const { return *stage.findChild<Channels *>(); }
    EPG &panel() const { return *stage.findChild<EPG *>(); }
    QDate shownDay() const { return GlobalFuncs::intToDate(panel().selectedDateInt()).date(); }

    // Returns the first visible widget of the type that passes the test, or nullptr if there is
    // none. An empty function means no condition. Hidden widgets are passed over because
    // findChildren() also returns those on tabs or pages that are not shown.
    template <typename Widget>
    Widget *visible(const std::function<bool(const Widget *)> &test = {}) const
    {
        for (Widget *widget : stage.findChildren<Widget *>()) {
            if (widget->isVisible() && (!test || test(widget)))
                return widget;
        }
        return nullptr;
    }

    // Finds the logo by channel ID among the visible ones, so the channel must be in the group on
    // show. The second that passes lets the click take effect before the caller asserts.
    void clickLogo(int channelID)
    {
        click(visible<LogoButton>(
            [=](auto *logo) { return logo->channel().channelID == channelID; }));
        pass(1s);
    }

    // Starts a channel by typing its number as two digits: 7 becomes 0 and 7, 26 becomes 2 and 6.
    // That holds for numbers up to 99. A failed assertion here leaves this helper, not the calling
    // test.
    void watch(int channelID)
    {
        const int number = menu().ctrlChannels().getChannelButton(channelID).shortcutNumber;
        command({digitKey(number / 10), digitKey(number % 10)});
        ASSERT_TRUE(reachPlaying(channelID));
    }

    /// Waits for the current tab's rows and clicks one of them.
    GuideRow clickRow(int index)
    {
        InfoGrid *grid = visible<InfoGrid>();
        // The size must exceed the index, so row 1 needs two rows. If they don't arrive, an empty
        // row is returned and nothing is clicked.
        if (!reach([=] { return grid->rows().size() > index; }))
            return {};
        // Copied before the click, so the caller can compare against it whatever the click does to
        // the grid.
        const GuideRow row = grid->rows().at(index);
        // Scrolling comes first because rowViewportPosition() depends on the scroll position. The
        // click lands in the middle of the width, 5 pixels below the row's top edge.
        grid->scrollToRow(index);
        click(grid->viewport(), QPoint(grid->width() / 2, grid->rowViewportPosition(index) + 5));
        return row;
    }

    // Both conditions are needed: the player may still be playing the previous item, and the panel
    // may name the new one before it plays.
    bool reachPlayingItem(int itemID)
    {
        return reach([=, this] {
            return player().playbackStatus().playing() && panel().playingItem().itemID == itemID;
        });
    }
};

// With one-click start off, the first click on a logo selects the channel and shows its guide, and
// the second opens the stream. The open count tells the two apart: 0 after the first click, 1 once
// playing.
TEST_F(WebLayoutTest, OneClickShowsAGuideAndASecondPlays)
{
    storeSettings([](SettingsModel &settings) { settings.oneClickChannelStart = 0; });
    startUp();
    EXPECT_EQ(panel().selectedChannelID(), kPlainChannel);
    EXPECT_TRUE(Focus::isWithin(&panel()));
    command({Key::I});
    EXPECT_TRUE(bar().isVisible()) << "it may not close while nothing plays";

    clickLogo(kTwoLanguageChannel);
    EXPECT_EQ(panel().selectedChannelID(), kTwoLanguageChannel);
    EXPECT_EQ(menu().getAudioLangCount(), 2);
    EXPECT_EQ(engine.openCount, 0);
    clickLogo(kTwoLanguageChannel);
    ASSERT_TRUE(reachPlaying(kTwoLanguageChannel));

    // Panels that come back return to what is playing.
    clickLogo(kCaptionedChannel);
    command({Key::I});
    EXPECT_FALSE(bar().isVisible() || panel().isVisible());
    command({Key::Down});
    pass(1s);
    EXPECT_TRUE(bar().isVisible() && panel().isVisible());
    EXPECT_EQ(bar().selectedChannelButton()->channelID, kTwoLanguageChannel);
    EXPECT_GE(visible<InfoGrid>()->indexOfItem(panel().playingItem().itemID), 0);
    // Still 1: neither the preview of the captioned channel nor hiding and showing the panels
    // opened a stream.
    EXPECT_EQ(engine.openCount, 1);
}

TEST_F(WebLayoutTest, TheBarsButtonsOpenWhatTheirKeysOpen)
{
    startUp();
    watch(kPlainChannel);
    const auto button = [this](const char *toolTip) {
        // Buttons are recognised by their accessible name, which equals the translated tool tip.
        // The result is nullptr if none matches.
        const QList<Button *> buttons = bar().findChildren<Button *>();
        const auto found = std::ranges::find(buttons, qtTrId(toolTip), &Button::accessibleName);
        return found != buttons.end() ? *found : nullptr;
    };
    // Each closes by Back, as any window does.
    const auto opens = [this](QPointer<QWidget> window) {
        // Visibility is noted before Back is pressed. Closing may delete the window, which clears
        // the QPointer, so null afterwards counts as closed, while null at the start makes the
        // result false.
        const bool shown = window && window->isVisible();
        pass(1s);
        press(Key::Back);
        pass(1s);
        return shown && (!window || !window->isVisible());
    };

    click(button("channels.tip.help"));
    EXPECT_TRUE(opens(await<Help>()));
    click(button("channels.tip.menu"));
    EXPECT_TRUE(opens(await<ControlMenu>()));
    click(button("channels.tip.list"));
    EXPECT_TRUE(opens(await<ChannelListScreen>()));
    click(button("channels.tip.setup"));
    UserPanel *panel = await<UserPanel>();
    // The settings form lies inside the panel, so the page must have loaded before its tab and
    // controls are looked for.
    ASSERT_TRUE(panel && reach([panel] { return panel->isLoaded(); }));
    EXPECT_EQ(panel->currentTab(), USER_PANEL_SETTINGS);
    // In a page the automatic search's box, where the focus starts, keeps every key-up.
    Focus::set(panel->findChild<UserPanelSetTab *>()->form().rbgJustKeyFrames->selection());
    EXPECT_TRUE(opens(panel));
}

TEST_F(WebLayoutTest, TypedDigitsStartAChannelOnceFromTheGuideAndFromTheList)
{
    startUp();
    const auto playingNumber = [this] {
        return menu()
            .ctrlChannels()
            .getChannelButton(panel().playingItem().channelID)
            .shortcutNumber;
    };
    command({Key::Digit2, Key::Digit4});
    // Typing 24 brings up a message box, which has to go before the next digits are typed.
    dismissBox();
    command({Key::Digit2, Key::Digit6});
    pass(3s);
    EXPECT_EQ(playingNumber(), 26);
    // Baseline for the check below that typing 28 in the list opens exactly one more stream,
    // although list and guide both take digits.
    const int loads = engine.openCount;

    command({Key::K});
    ASSERT_TRUE(await<ChannelList>());
    pass(1s);
    command({Key::Digit2, Key::Digit8});
    pass(3s);
    EXPECT_FALSE(popUp<ChannelList>());
    EXPECT_EQ(playingNumber(), 28);
    EXPECT_EQ(engine.openCount, loads + 1);
    EXPECT_TRUE(player().playbackStatus().playing());

    // Checked with no pass() in between: the selection has already moved to the typed channel
    // while the playing item is still the one on 28.
    command({Key::Digit0, Key::Digit1});
    EXPECT_EQ(panel().selectedChannelID(), kPlainChannel);
    EXPECT_EQ(playingNumber(), 28);
}

TEST_F(WebLayoutTest, KeysMoveThroughTheDaysAndPlayFromTheArchive)
{
    startUp();
    const QDate today = shownDay();
    command({Key::Left});
    EXPECT_EQ(shownDay(), today.addDays(-1));
    // The bracket goes back a week, and it adds to the day already stepped: 1 + 7 = 8 days before
    // today.
    command({Key::LeftBracket});
    EXPECT_EQ(shownDay(), today.addDays(-8));

    command({Key::Down});
    // Read before Enter, so that the item that starts can be compared with the row that was
    // selected.
    const GuideRow row = visible<InfoGrid>()->selectedRow().value();
    command({Key::Enter});
    EXPECT_TRUE(reachPlayingItem(row.itemID));
    pass(2s);
    EXPECT_TRUE(player().playbackStatus().playing());

    command({Key::T});
    EXPECT_EQ(shownDay(), today);
    command({Key::D});
    ASSERT_TRUE(visible<QCalendarWidget>());
    screenshot("web-calendar");
    // The calendar opens on the day shown, here today after T, so one step left and Enter gives
    // yesterday.
    command({Key::Left});
    command({Key::Enter});
    EXPECT_FALSE(visible<QCalendarWidget>());
    EXPECT_EQ(shownDay(), today.addDays(-1));
    // Browsing to other days leaves the archive item playing.
    EXPECT_EQ(panel().playingItem().itemID, row.itemID);
}

TEST_F(WebLayoutTest, ADayThatFailsGivesAMessageAndTheBarGoesOnWorking)
{
    startUp();
    const QDate today = shownDay();
    // Makes the request for another day's guide fail, so the step to the left cannot complete. The
    // panel has to stay on the day it showed.
    service.gateway.fail("getChannelDateEPG", Gateway::Failure(0));
    command({Key::Left});
    EXPECT_TRUE(dismissBox().contains(" #4"));
    pass(1s);
    EXPECT_EQ(shownDay(), today);
    // Healed before the channel is started, so that the last step runs against a working gateway.
    service.gateway.heal();
    watch(kTwoLanguageChannel);
}

TEST_F(WebLayoutTest, TheOtherTabsPlayTheirRowsAndTheBarFollows)
{
    startUp();
    watch(kTwoLanguageChannel);

    command({Key::Backslash});
    ASSERT_EQ(panel().currentTab(), EPG::TAB_NOW_ON);
    const GuideRow nowOn = clickRow(0);
    ASSERT_TRUE(reachPlayingItem(nowOn.itemID));
    EXPECT_EQ(bar().selectedChannelButton()->channelID, nowOn.channelID);

    command({Key::P});
    ASSERT_EQ(panel().currentTab(), EPG::TAB_SRC);
    screenshot("web-search");
    const GuideRow hit = clickRow(1);
    ASSERT_TRUE(reachPlayingItem(hit.itemID));
    EXPECT_EQ(bar().selectedChannelButton()->channelID, hit.channelID);

    // Lets the found item play for a while before another channel replaces it. It is then looked
    // up by ID in TAB_LVI, and choosing it there brings the question whether to continue.
    pass(70s);
    watch(kTwoLanguageChannel);
    command({Key::Backslash});
    command({Key::Backslash});
    ASSERT_EQ(panel().currentTab(), EPG::TAB_LVI);
    const int left = visible<InfoGrid>()->indexOfItem(hit.itemID);
    // indexOfItem() is negative for an item that is not listed, which must not reach clickRow() as
    // a row index.
    ASSERT_GE(left, 0);
    clickRow(left);
    ASSERT_TRUE(reach([this] { return menu().isPopupVisible(); })) << "continue or start over";
    pass(1s);
    command({Key::Enter});
    EXPECT_TRUE(reachPlayingItem(hit.itemID));
}

TEST_F(WebLayoutTest, AReorderIsSavedAndTheTimeShiftIsRemembered)
{
    startUp();
    // The starting value is read rather than assumed. The click must flip it both in the stored
    // settings and in the running program's.
    const bool shifted = panel().epgTimeDeltaOn();
    click(
        visible<ClickableLabel>([](auto *label) { return Style::name(label) == "epgTimeLabel"; }));
    EXPECT_EQ(storedSettings().epgTimeDeltaOn, !shifted);
    EXPECT_EQ(menu().playerSettings().epgTimeDeltaOn_, !shifted);

    command({Key::K});
    ASSERT_TRUE(await<ChannelList>());
    pass(1s);
    command({Key::Right, Key::Enter, Key::Enter});
    command({Key::Left, Key::Enter});
    pass(1s);
    // Leaving the list after a reorder asks for a profile name, and Enter accepts the one offered.
    command({Key::Escape});
    ASSERT_TRUE(await<ProfileNameChange>());
    command({Key::Enter});
    // The save must be through before the app is reset, or the second start would have no new
    // order to load.
    ASSERT_TRUE(reach([this] { return storedSettings().profileID > 0; }));

    app.reset();
    startUp();
    EXPECT_EQ(menu().ctrlChannels().getChannelButton(kTwoLanguageChannel).shortcutNumber, 10);
    EXPECT_EQ(panel().epgTimeDeltaOn(), !shifted);
}

TEST_F(WebLayoutTest, ALockedChannelAsksForItsPinAboveThePanels)
{
    startUp();
    // 22 is the locked channel's number. Its start is held until the PIN has been typed and
    // confirmed.
    command({Key::Digit2, Key::Digit2});
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    type(service.account().pin);
    command({Key::Down, Key::Enter});
    EXPECT_TRUE(reachPlaying(kLockedChannel));
}

TEST_F(WebLayoutTest, TheControllerShowsAndHidesThePanelsAndAnswersForTheBar)
{
    startUp();
    watch(kPlainChannel);
    Screens &screens = menu().screens();

    // The splash is raised first so that hideEPG() can be seen to take it down along with both
    // panels.
    app->core().busy.showGlobalSplash();
    screens.hideEPG();
    EXPECT_FALSE(bar().isVisible());
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(app->core().busy.splash());
    screens.showEPG();
    EXPECT_TRUE(bar().isVisible());
    EXPECT_TRUE(panel().isVisible());

    EXPECT_EQ(menu().playback().getPlayingItemChannelID(), kPlainChannel);
    EXPECT_TRUE(menu().channelList().isChannelActive_(kPlainChannel));
    EXPECT_FALSE(menu().channelList().isChannelActive_(kInactiveChannel));
    // An ID that no channel has is answered with false, just like an inactive channel.
    EXPECT_FALSE(menu().channelList().isChannelActive_(9999));
}

TEST_F(WebLayoutTest, ThePanelsFollowTheWindow)
{
    startUp();
    // The three windows give a width in between, the panel's upper limit and its lower limit. The
    // first entry spells out std::pair because the list's element type is deduced from it; the
    // braced ones convert to it.
    for (const auto &[window, panelWidth] : {std::pair(QSize(1500, 800), 428),
                                             {QSize(2400, 1200), panel().maxWidth()},
                                             {QSize(800, 500), panel().minWidth()}}) {
        stage.resize(window);
        pass(500ms);
        // The bar keeps to the right edge until the window is narrower than the bar, then starts
        // at 0. For a bar 870 wide, a window of 1500 gives 630, and one of 800 gives -70, raised
        // to 0.
        EXPECT_EQ(bar().x(), std::max(window.width() - bar().width(), 0));
        // The panel fills the right side below the bar, down to 6 pixels above the player's
        // control bar.
        EXPECT_EQ(panel().geometry(),
                  QRect(window.width() - panelWidth, bar().height(), panelWidth,
                        window.height() - bar().height() - player().getControlBarHeight() - 6));
    }
}

// Runs two themes by four font sizes, so eight launches, each with its own screenshot.
TEST_F(WebLayoutTest, ComesUpInEveryThemeAndFontSize)
{
    for (const int theme : {COLOR_THEME_DARK, COLOR_THEME_LIGHT}) {
        for (const int fontSize : {10, 12, 14, 16}) {
            storeSettings([=](SettingsModel &settings) {
                settings.colorTheme = theme;
                settings.fontSize = fontSize;
                settings.languageID = LANGUAGE_RU;
                settings.startupOption = STARTUP_SHOW_NONE;
            });
            // The running program goes before the next launch, which then reads the settings just
            // stored. The stage gets its size before launch() too, so the layout comes up at that
            // size.
            app.reset();
            rememberLogin(GUI_STYLE_WEB);
            stage.resize(fontSize == 16 ? QSize(1920, 1080) : QSize(1280, 720));
            launch("https://tv.example/");
            ASSERT_TRUE(reachLoaded());
            watch(kTwoLanguageChannel);
            EXPECT_GE(panel().width(), panel().minWidth());
            // The contents' minimum width must fit the panel's actual width, or text in the larger
            // fonts would be cut off.
            EXPECT_LE(panel().minimumSizeHint().width(), panel().width());
            screenshot(u"web-theme%1-font%2"_s.arg(theme).arg(fontSize));
        }
    }
}

} // namespace
} // namespace orvelin::test
