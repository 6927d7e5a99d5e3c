/*
 * Takes the whole application from launch to a loaded player, an open window, a restart or a quit,
 * against a service and a desktop that the tests control. Typically a test first shapes the
 * remembered login, the stored settings or the service's answers, then calls launch() and waits
 * for the outcome with await, reach or reachLoaded. Stored data and the service outlast a launch,
 * so a second launch in the same test goes on from what the first one left. Boxes have to be
 * dismissed before the restart or quit behind them is awaited.
 */
#include "account/Login.h"
#include "account/RememberedLogin.h"
#include "app/controller/Announcements.h"
#include "app/controller/Notices.h"
#include "app/menu/ControlMenu.h"
#include "app/windows/NewInterfaceDialog.h"
#include "app/windows/PreloaderAPK.h"
#include "app/windows/PreloaderDisplay.h"
#include "app/windows/WhatsNew.h"
#include "channels/ChannelListScreen.h"
#include "core/AlertDialog.h"
#include "core/MessageNotification.h"
#include "core/native/PlayerUpdater.h"
#include "notices/Notification.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "player/PlayerMessage.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/base/SmallDisk.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Failure = devserver::Gateway::Failure;

struct Startup : AppTest
{
    // A failed assertion in here leaves this helper alone and the test runs on, so the tests
    // assert for themselves that the next window comes.
    void logInByWindow()
    {
        const Login *login = await<Login>();
        ASSERT_TRUE(login);
        screenshot("app-login");
        fill(login, {service.account().email, service.account().password});
        pressButton(login, qtTrId("app.btnLogin"));
    }

    // Loads the login afresh at each call, so it tells what is remembered now and not what the
    // application read at its start.
    bool remembersLogin() const { return !RememberedLogin(app->core()).load().token.isEmpty(); }
};

TEST_F(Startup, AFirstRunAsksForTheLoginAndTheInterfaceAndTheNextForNothing)
{
    launch();
    logInByWindow();
    ASSERT_TRUE(await<NewInterfaceDialog>());
    screenshot("app-chooser");
    // The player's settings are not asked for while the choice of interface is still open.
    EXPECT_EQ(callCount("getPlayerSettings"), 0);
    press(Key::Enter);
    ASSERT_TRUE(reachLoaded());
    EXPECT_TRUE(popUp<ControlMenu>());
    screenshot("app-first-menu");
    EXPECT_EQ(desktop.restarts, 0);

    // Copied before the second launch, because the comparison needs the cookie that the first run
    // was given. The second getLoginInfo2 call has to carry it, which shows that the login came
    // from storage.
    const QString cookie = app->core().miscSettings.userCookie;
    launch();
    ASSERT_TRUE(reachLoaded());
    EXPECT_EQ(service.waitForCall("getLoginInfo2", 2).at(3), cookie);
}

TEST_F(Startup, AnotherInterfaceIsStoredAndTakesARestart)
{
    launch();
    logInByWindow();
    ASSERT_TRUE(await<NewInterfaceDialog>());
    press(Key::Left);
    pass(300ms);
    press({Key::Down, Key::Right});
    screenshot("app-chooser-classic");
    press(Key::Enter);

    // Another interface takes effect through a restart. This run therefore stores the style and
    // the colour theme, ends its session and never gets as far as asking for the player's
    // settings.
    ASSERT_TRUE(reach([&] { return desktop.restarts == 1; }));
    EXPECT_EQ(storedSettings().GUIStyle, GUI_STYLE_WEB);
    EXPECT_EQ(storedSettings().colorTheme, COLOR_THEME_LIGHT);
    EXPECT_EQ(callCount("getPlayerSettings"), 0);
    EXPECT_GE(callCount("terminateSession"), 1);
}

TEST_F(Startup, AnInterfaceThatCannotBeStoredIsToldAtTheEndAndTakesNoRestart)
{
    // Mounted over the data directory before the first launch, so that whatever the program stores
    // there lands on this disk and can be refused later.
    SmallDisk disk(1 << 20, dataDir.path());
    if (!disk.isMounted())
        GTEST_SKIP() << "Cannot mount a file system here";
    // The passes build on each other. In the first the login is stored while the disk still takes
    // it, and the disk turns read-only with the chooser open. In the second the login is
    // remembered, but the chooser comes again because no choice was ever stored.
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another);
        launch();
        if (!another)
            logInByWindow();
        ASSERT_TRUE(await<NewInterfaceDialog>());
        if (!another)
            ASSERT_TRUE(disk.makeReadOnly());
        else
            press({Key::Left, Key::Down, Key::Right});
        press(Key::Enter);

        ASSERT_TRUE(reachLoaded());
        // The message may come some time after loading, hence the pause. It has to be the topmost
        // window, or the user would not see why the choice is lost.
        pass(3s);
        const AlertDialog *box = popUp<AlertDialog>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->text().contains(qtTrId("store.notSaved.readOnly"))) << box->text();
        EXPECT_EQ(stage.popUps().topMostModal(), box);
        EXPECT_EQ(desktop.restarts, 0);
        // In the second pass the keys choose another interface, yet the set-top box style stays in
        // force: a restart would only find the old settings again, so none takes place.
        EXPECT_EQ(menu().playerSettings().GUIStyle, GUI_STYLE_STB);
        screenshot(u"app-chooser-unsaved-%1"_s.arg(another));
    }
}

TEST_F(Startup, ANetworkFaultKeepsTheRememberedLoginAndARefusalForgetsIt)
{
    rememberLogin();
    service.gateway.fail("getLoginInfo2", Failure::HttpError);
    launch();
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError.msg"));
    ASSERT_TRUE(reach([&] { return desktop.quits == 1; }));
    // The quit must not be followed by a second message about the same fault.
    EXPECT_FALSE(popUp<AlertDialog>());
    EXPECT_TRUE(remembersLogin());

    service.gateway.heal();
    // The service answers again but now holds another token than the remembered one. That is a
    // refusal and no fault: the application restarts without a box being dismissed and the login
    // is gone.
    service.account().loginToken = "another";
    launch();
    ASSERT_TRUE(reach([&] { return desktop.restarts == 1; }));
    EXPECT_FALSE(remembersLogin());
}

TEST_F(Startup, ADisabledAccountIsToldSo)
{
    // A disabled account ends in a restart, while an unconfirmed one, further down, is brought to
    // the login window within the same run. Both messages are compared by their beginning, as more
    // text may follow.
    rememberLogin(GUI_STYLE_STB, devserver::kDisabled);
    launch();
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("settings.deactivated")));
    EXPECT_TRUE(reach([&] { return desktop.restarts == 1; }));

    rememberLogin(GUI_STYLE_STB, devserver::kUnconfirmed);
    launch();
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("settings.notActivated")));
    EXPECT_TRUE(await<Login>());
}

TEST_F(Startup, WithoutASubscriptionEndsAtTheNoticeAndKeysDoNoHarm)
{
    rememberLogin(GUI_STYLE_STB, devserver::kExpired);
    launch();
    Notification *notice = await<Notification>();
    ASSERT_TRUE(notice);
    pass(1s);
    screenshot("app-notice");
    EXPECT_EQ(callCount("getPlayerSettings"), 0);

    // With the notice removed by hand nothing modal is left to take the keys, so they reach a
    // player for which no settings were ever asked.
    stage.popUps().remove(notice);
    for (const Key key : {Key::I, Key::K, Key::P, Key::B, Key::Space, Key::Up, Key::Down, Key::E})
        command({key});
    // Typed like channel number 15. Neither this nor the single keys before it may bring up a
    // window.
    command({Key::Digit1, Key::Digit5});
    EXPECT_TRUE(stage.popUps().visibleModal().isEmpty());
}

TEST_F(Startup, TheNoticeOffersToPlayThePagesBookmark)
{
    // Gathers the captions of all buttons below the notice at any depth, so the test does not
    // depend on how the notice is laid out.
    const auto labels = [](const Notification *notice) {
        QStringList texts;
        for (const Button *button : notice->findChildren<Button *>())
            texts << button->text();
        return texts;
    };
    rememberLogin(GUI_STYLE_WEB, devserver::kExpired);
    launch(kPage);
    Notification *plain = await<Notification>();
    ASSERT_TRUE(plain);
    EXPECT_THAT(labels(plain), testing::Not(testing::Contains(qtTrId("menu.playLink"))));

    // The bookmark is joined with an ampersand, which relies on kPage having a query already. It
    // is the sole difference from the launch before, so the additional button must come from it.
    launch(kPage + "&bmr=G-1"_L1);
    Notification *offering = await<Notification>();
    ASSERT_TRUE(offering);
    EXPECT_THAT(labels(offering), testing::Contains(qtTrId("menu.playLink")));
}

TEST_F(Startup, AVersionOutOfRangeSendsNoLogin)
{
    rememberLogin();
    // The service names 9.0.0 while the program calls itself 1.11.2. Launched without a page it
    // gets an updater and quits, launched from a page it shows its version and restarts.
    service.gateway.overrideFields("getAppSettings", {{"PLAYER_VERSION", "9.0.0"},
                                                      {"UPDATE_MESSAGE", "Soon"},
                                                      {"NEW_PLAYER_URL", "http://127.0.0.1/new"}});
    launch();
    ASSERT_TRUE(reach([&] { return stage.findChild<PlayerUpdater *>(); }));
    // The test emits the signal itself, so the outcome does not hang on a real download from the
    // address above.
    emit stage.findChild<PlayerUpdater *>()->downloadFinished();
    EXPECT_EQ(dismissBox(), qtTrId("menu.updateSaved"));
    EXPECT_TRUE(reach([&] { return desktop.quits == 1; }));

    launch(kPage);
    EXPECT_TRUE(dismissBox().contains(" [1.11.2].\n\n"));
    EXPECT_TRUE(reach([&] { return desktop.restarts == 1; }));
    // Checked after both launches: the version is judged before the login, and in neither case is
    // a login sent.
    EXPECT_EQ(callCount("getLoginInfo2"), 0);
}

TEST_F(Startup, AMalformedLoginAnswerIsAFaultThatKeepsTheRememberedLogin)
{
    rememberLogin();
    // The call itself succeeds, but its body is no usable answer. It is treated like the network
    // fault and not like a refusal: the player quits and the login stays.
    service.gateway.answerWith("getLoginInfo2", "<html>busy</html>");
    launch();
    EXPECT_TRUE(dismissBox().endsWith(" #14"));
    EXPECT_TRUE(reach([&] { return desktop.quits == 1; }));
    EXPECT_TRUE(remembersLogin());
}

TEST_F(Startup, SettingsWithoutTheServersTimeCloseThePlayer)
{
    rememberLogin();
    service.gateway.overrideFields("getPlayerSettings",
                                   {{"SERVER_TIME", {}}, {"R_CTY_CODE", "XX"}});
    launch();
    EXPECT_TRUE(dismissBox().endsWith(" #14"));
    EXPECT_TRUE(reach([&] { return desktop.quits == 1; }));
    // Exactly one page is opened, the relative address being resolved against the host. A second
    // page, or none, fails the test.
    EXPECT_THAT(desktop.opened, testing::ElementsAre(host->resolve("soon/")));
}

TEST_F(Startup, AStalledStartupLetsTheKeysThroughOnceItsErrorIsConfirmed)
{
    rememberLogin();
    // Each answer comes within its time-out, but the first splash gives up after 50 seconds.
    service.gateway.delay(devserver::Gateway::kAny, 12s);
    launch();
    // The wait is given 60 seconds of its own, since the box is not due before the 50 seconds of
    // the splash are over.
    ASSERT_TRUE(reach([this] { return popUp<AlertDialog>() != nullptr; }, 60s));
    EXPECT_FALSE(menu().playerFullyLoaded());
    EXPECT_TRUE(dismissBox().endsWith(" #71. "));
    // Read without waiting: confirming the box must itself let the keys through.
    EXPECT_TRUE(menu().playerFullyLoaded());
}

TEST_F(Startup, ANewPackageAndAMessageComeAroundTheStartupOption)
{
    rememberLogin();
    storeSettings([](SettingsModel &settings) { settings.startupOption = STARTUP_SHOW_CHANNELS; });
    service.gateway.overrideFields("getAppSettings", {{"NEW_PLAYER_AVAILABLE", 1},
                                                      {"NEW_PLAYER_INSTALL", 1},
                                                      {"NEW_PLAYER_MESSAGE", "Update?"},
                                                      {"NEW_PLAYER_INSTALL_DEFAULT_BTN", 1}});
    service.gateway.overrideFields("getLoginInfo2", {{"PLAYER_MESSAGE", "Hello"}});
    launch();
    ASSERT_TRUE(await<MessageNotification>());
    // The windows come one after another: the question about the package first, then the service's
    // message. Enter has to answer the first before the second can be awaited.
    press(Key::Enter);

    ASSERT_TRUE(await<PlayerMessage>());
    pass(200ms);
    press(Key::Enter);
    EXPECT_FALSE(popUp<PlayerMessage>());
    // The channel list from the stored option must hold the keys once both windows are gone,
    // rather than lose them to the player beneath.
    EXPECT_TRUE(Focus::isWithin(popUp<ChannelListScreen>()));
}

// Each of the two screens says once in a run that it has come up. When the user has opened it
// while the guide still loads, the start-up takes it as shown and does not close it again.
TEST_F(Startup, AStartupScreenThatTheUserOpenedEarlyEndsTheStartup)
{
    const auto menuShown = [this] { return popUp<ControlMenu>() != nullptr; };
    const auto listShown = [this] { return popUp<ChannelListScreen>() != nullptr; };
    const std::tuple<int, UserCommand, std::function<bool()>> cases[] = {
        {STARTUP_SHOW_MENU, UserCommand::ControlMenu, menuShown},
        {STARTUP_SHOW_CHANNELS, UserCommand::ChannelList, listShown},
    };
    for (const auto &[option, command, isShown] : cases) {
        SCOPED_TRACE(option);
        rememberLogin();
        storeSettings(
            [value = option](SettingsModel &settings) { settings.startupOption = value; });
        // Holding back the guide's data opens a gap in which the guide exists but loading is
        // unfinished. The command is given in that gap, and after 3 of the 6 seconds the screen
        // must be open and the start-up still running.
        service.gateway.delay("getChannelDateEPG", 6s);
        launch();
        ASSERT_TRUE(reach([this] { return menu().guide() != nullptr; }));
        give(command);
        pass(3s);
        ASSERT_TRUE(isShown());
        ASSERT_FALSE(menu().playerFullyLoaded());

        EXPECT_TRUE(reachLoaded());
        EXPECT_TRUE(isShown());
        service.gateway.heal();
    }
}

TEST_F(Startup, ChannelsThatFailToLoadAreAskedForAgainOnceTheUserHasBeenTold)
{
    for (const int style : {GUI_STYLE_STB, GUI_STYLE_WEB}) {
        SCOPED_TRACE(style);
        rememberLogin(style);
        service.gateway.fail("getChannelInfo", Failure::HttpError);
        // The service counts on through both styles, so the checks are relative. If the first pass
        // starts at 0 it expects 1 and then 2, and the second pass expects 3 and then 4.
        const qsizetype before = service.gateway.calls("getChannelInfo").size();
        launch();
        ASSERT_TRUE(await<AlertDialog>());
        // The service works again while the box is still open. That the count stands still for 3
        // seconds shows that the confirmation, and no timer, triggers the second request.
        service.gateway.heal();
        pass(3s);
        ASSERT_FALSE(menu().playerFullyLoaded());
        EXPECT_EQ(service.gateway.calls("getChannelInfo").size(), before + 1);

        click(popUp<AlertDialog>()->button(AlertDialog::OK));
        EXPECT_TRUE(reachLoaded());
        EXPECT_EQ(service.gateway.calls("getChannelInfo").size(), before + 2);
    }
}

TEST_F(Startup, ThePagesLanguageHoldsOverTheUsers)
{
    rememberLogin();
    storeSettings([](SettingsModel &settings) { settings.languageID = LANGUAGE_RU; });
    // For "lt" the page's language wins over the stored Russian. For "ro" the result is ru_RU, so
    // a page's language that is not taken up leaves the user's own in force.
    for (const auto &[lang, locale] : {std::pair("lt", "lt_LT"), std::pair("ro", "ru_RU")}) {
        launch("https://tv.example/?bypasskey=k&lang="_L1 + QLatin1StringView(lang));
        ASSERT_TRUE(reachLoaded());
        EXPECT_EQ(Texts::locale(), locale);
    }
    EXPECT_EQ(service.waitForCall("getPlayerSettings").at(0), "k");
}

TEST_F(Startup, TheForcedRestartWaitsForTheWindowAndResumesOnce)
{
    // The figure in the box follows from this one: 18 seconds are 18 / 3600 = 0.005 hours.
    service.gateway.overrideFields("getAppSettings", {{"TIMER_SHUTDOWN", 18}});
    startUp();
    command({Key::Digit1, Key::Digit5});
    ASSERT_TRUE(reach([&] { return player().playbackStatus().playing(); }));
    const int channelID = menu().guide()->playingItem().channelID;

    // The signal plays the part of a window losing its activity. The 20 seconds outlast the 18
    // allowed, and still the box has to wait until the window is active again.
    emit stage.activeChanged(false);
    pass(20s);
    EXPECT_FALSE(popUp<AlertDialog>());
    emit stage.activeChanged(true);
    ASSERT_TRUE(await<AlertDialog>());
    EXPECT_TRUE(popUp<AlertDialog>()->text().contains(" 0.005 "));
    ASSERT_TRUE(reach([&] { return desktop.restarts == 1; }));

    // Switches the limit off for the next run, which is to show the resumed channel without being
    // interrupted.
    service.gateway.overrideFields("getAppSettings", {{"TIMER_SHUTDOWN", 0}});
    launch();
    EXPECT_TRUE(reachPlaying(channelID));
    // The request to resume is used up by the run that honours it, so a later start does not play
    // by itself.
    EXPECT_FALSE(app->core().miscSettings.autoPlayLastItem);
}

TEST_F(Startup, ClosingTheWindowWaitsForTheSessionsEnd)
{
    startUp();
    service.gateway.delay("terminateSession", 1s);
    stage.close();
    // Shortly before the delayed answer is due, the window must still be there and the application
    // must not have quit.
    pass(900ms);
    EXPECT_TRUE(stage.isVisible());
    EXPECT_EQ(desktop.quits, 0);
    EXPECT_TRUE(reach([&] { return desktop.quits == 1; }));
}

TEST_F(Startup, ASoftRestartRunsItAllAgain)
{
    startUp();
    app->restartPlayer2();
    EXPECT_TRUE(reachLoaded());
    // The player was loaded before as well, so reachLoaded alone proves little. The second login
    // call shows that the start-up ran again.
    EXPECT_EQ(callCount("getLoginInfo2"), 2);
}

TEST_F(Startup, TheReleaseNotesAreMarkedAsSeenWhenClosed)
{
    startUp();
    service.gateway.publish("/whatsnew.xml", " <b>Faster</b>\nzapping ");
    menu().announcements().showWhatsNewScreen();
    ASSERT_TRUE(await<WhatsNew>());
    pass(300ms);
    screenshot("app-whats-new");
    // Escape leaves the stored version at 1.0.0. Enter is what stores 1.11.2 and so marks the
    // notes as seen.
    command({Key::Escape});
    EXPECT_EQ(storedSettings().playerVersion, "1.0.0");
    press(Key::Enter);
    EXPECT_EQ(storedSettings().playerVersion, "1.11.2");
}

TEST_F(Startup, ThePreloaderShowsOnlyAfterAWait)
{
    PreloaderAPK preloader(stage, Clock::uptime());
    // No time has passed since the preloader was made, so this creates no display. After the clock
    // has moved on by a second the next progress does, and 1 of 3 is shown as 33%.
    preloader.initProgress();
    EXPECT_FALSE(preloader.display());

    clock.advance(1s);
    preloader.setDownloadProgress(1, 3);
    ASSERT_TRUE(preloader.display());
    EXPECT_EQ(preloader.display()->text(), "33%");
    preloader.initProgress();
    EXPECT_EQ(preloader.display()->mainBarWidth(), 275);
    EXPECT_EQ(preloader.display()->initializeBarWidth(), 183);
}

} // namespace
} // namespace orvelin::test
