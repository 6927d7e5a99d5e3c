/*
 * Operates the user panel in the running application, in the set-top box layout and, except for
 * the remote control's test, in the web layout. Tests open the panel by key, command or notice and
 * work on its form with clicks and keys. The outcome shows in several places that can differ: the
 * settings in force, the settings stored, the state of the stream and the number of restarts.
 * panel() and form() look the window up at each call, so they follow a panel that was closed and
 * opened again.
 */
#include "userpanel/UserPanel.h"

#include "account/ChangePassword.h"
#include "account/RememberedLogin.h"
#include "controls/JexRadioButton.h"
#include "core/MessageNotification.h"
#include "core/overlays/BusyOverlays.h"
#include "notices/Notification.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "subscription/CancelRecurrentSubsciption.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/base/SmallDisk.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/UserPanelSpeedtestTab.h"
#include "userpanel/settings/SettingsForm.h"
#include "userpanel/speedtest/ConnectionRow.h"
#include "userpanel/speedtest/NumberStepper.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;

/// The parameter is the interface style.
struct InUserPanel : AppTest, testing::WithParamInterface<int>
{
    // Gets a channel playing on a known transport with the automatic search off, so that a test
    // can change the transport and recognise the change. The settings must be stored before the
    // start, which reads them.
    void watch(int userId = devserver::kSubscriber)
    {
        storeSettings([](SettingsModel &settings) {
            settings.connProtocol4 = SettingsModel::CONN_PROT_SOCK_NO_HDR_D;
            settings.connProtocolAutoFind = 0;
            // Only the web layout takes it.
            settings.colorTheme = COLOR_THEME_LIGHT;
        });
        startUp(GetParam(), userId);
        pass(1s);
        // Both branches lead to the same channel: the web layout gets its number 01 typed, the
        // other takes Enter.
        if (GetParam() == GUI_STYLE_WEB)
            press({Digit0, Digit1});
        else
            press(Enter);
        ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
        pass(2s);
    }

    /// A page that names a language would override the user's.
    void launchOnOwnLanguage() { launch(GetParam() == GUI_STYLE_WEB ? "https://tv.example/" : ""); }

    void openPanel(int tab = USER_PANEL_SETTINGS)
    {
        give(UserCommand::UserPanel, tab);
        awaitPanel();
    }

    void awaitPanel()
    {
        // The panel may not exist yet when this is first asked, hence the null check before
        // isLoaded().
        ASSERT_TRUE(reach([this] { return panel() && panel()->isLoaded(); }));
    }

    UserPanel *panel() { return popUp<UserPanel>(); }
    // Dereferences the panel and its settings tab unchecked, so the panel has to be open and
    // loaded: call it after openPanel() or awaitPanel().
    SettingsForm &form() { return panel()->findChild<UserPanelSetTab *>()->form(); }
    void shoot(const char *name) { screenshot(u"app-panel-%1-%2"_s.arg(name).arg(GetParam())); }
    // Waits for a restart instead of looking once. Tests that expect none let time pass and read
    // the count themselves.
    bool hasRestarted()
    {
        return reach([this] { return desktop.restarts > 0; });
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, InUserPanel, testing::Values(GUI_STYLE_STB, GUI_STYLE_WEB),
                         styleCaseName);

TEST_P(InUserPanel, TheKeyOpensItOverThePausedPictureAndBackGivesTheKeysBack)
{
    watch();
    press(N);
    awaitPanel();
    EXPECT_TRUE(player().playbackStatus().paused());
    EXPECT_FALSE(app->core().busy.splash());
    shoot("settings");
    command({PageDown});
    EXPECT_EQ(panel()->currentTab(), USER_PANEL_ABOUT);
    shoot("about");
    command({PageDown});
    ASSERT_TRUE(reach([this] { return callCount("checkForQivRecurrentPayment") == 1; }));
    pass(1s);
    shoot("subscription");
    // Leaving the tab and coming back must not ask the service again, so the count of
    // getLastSubInfo stays at 1.
    command({PageUp});
    command({PageDown});
    EXPECT_EQ(callCount("getLastSubInfo"), 1);

    command({Back});
    pass(2s);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(stage.popUps().topMostModal());
    // The key that opens the panel also closes it, as the second half shows.
    press(N);
    awaitPanel();
    command({N});
    pass(2s);
    EXPECT_FALSE(panel());
}

TEST_P(InUserPanel, AStreamSettingRestartsTheStreamAndAViewSettingDoesNot)
{
    watch();
    openPanel();
    // A view setting takes effect without touching the stream, which is still paused 2 seconds
    // after saving.
    click(form().rbgOneClickChannelStart->button(1));
    click(form().btnSave);
    pass(2s);
    EXPECT_TRUE(menu().playerSettings().oneClickChannelStart);
    EXPECT_TRUE(player().playbackStatus().paused());

    openPanel();
    // Two steps down lead from the transport that watch() stored to the URL stream. The keys rely
    // on that starting value and on where the focus is when the panel opens.
    press({Enter, Down, Down, Enter});
    pressButton(panel(), qtTrId("settings.save"));
    EXPECT_TRUE(reach([this] {
        return player().playbackStatus().playing() && player().streamResource().useUrlStream;
    }));
    EXPECT_EQ(storedSettings().connProtocol4, SettingsModel::CONN_PROT_URL_STREAM_D);
    EXPECT_EQ(desktop.restarts, 0);
}

TEST_P(InUserPanel, AnotherStyleRestartsTheApplication)
{
    startUp(GetParam());
    openPanel();
    click(form().rbgGUIStyle->button(GUI_STYLE_STB_TOUCH));
    click(form().btnSave);
    EXPECT_TRUE(hasRestarted());
    // The touch style is kept in a field of its own besides the style number.
    EXPECT_EQ(storedSettings().mobileMode2, 1);
}

TEST_P(InUserPanel, AChangeThatCannotBeStoredIsToldOnceAndStaysInForce)
{
    SmallDisk disk(1 << 20, dataDir.path());
    if (!disk.isMounted())
        GTEST_SKIP() << "Cannot mount a file system here";
    startUp(GetParam());
    // Done after the start, so that what the start-up needs to store is already on the disk.
    ASSERT_TRUE(disk.makeReadOnly());
    // What the program keeps on its own fails as silently as before.
    openPanel();
    EXPECT_FALSE(popUp<AlertDialog>());

    click(form().rbgOneClickChannelStart->button(1));
    click(form().btnSave);
    pass(1s);
    const AlertDialog *box = popUp<AlertDialog>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(qtTrId("store.notSaved.readOnly"))) << box->text();
    shoot("unsaved");
    dismissBox();
    // The change lives on in the running program while the disk still holds the old value, so the
    // two must be compared separately.
    EXPECT_TRUE(menu().playerSettings().oneClickChannelStart);
    EXPECT_FALSE(storedSettings().oneClickChannelStart);

    // A restart would bring the old style back: there is none, and nothing more is said.
    openPanel();
    click(form().rbgGUIStyle->button(GUI_STYLE_STB_TOUCH));
    click(form().btnSave);
    pass(2s);
    EXPECT_EQ(desktop.restarts, 0);
    EXPECT_FALSE(popUp<AlertDialog>());
    EXPECT_EQ(storedSettings().GUIStyle, GetParam());
}

TEST_P(InUserPanel, LogoutAsksFirstAndForgetsTheLogin)
{
    startUp(GetParam());
    openPanel();
    pressButton(panel(), qtTrId("settings.logout"));
    ASSERT_TRUE(await<MessageNotification>());
    // Right moves to the button that declines. The box closes and the focus returns to the logout
    // button, on which the next Enter relies.
    command({Right, Enter});
    EXPECT_EQ(Focus::current(), form().btnLogout);

    // The first Enter asks again, the second confirms with the button focused by default.
    command({Enter});
    command({Enter});
    EXPECT_TRUE(hasRestarted());
    EXPECT_TRUE(RememberedLogin(app->core()).isForgotten());
}

TEST_P(InUserPanel, ThePasswordChanges)
{
    startUp(GetParam());
    openPanel();
    click(form().btnChangePassword);
    const ChangePassword *change = await<ChangePassword>();
    ASSERT_TRUE(change);
    fill(change, {service.account().password, "secret77", "secret77"});
    pressButton(change, qtTrId("changepass.btnChange"));
    EXPECT_EQ(dismissBox(), qtTrId("changepass.changeSuccess"));
    // Compared with the service's own account, so a success message without a changed password
    // would not pass.
    EXPECT_EQ(service.account().password, "secret77");
    pass(1s);
    EXPECT_TRUE(Focus::isWithin(panel()));
}

/// The set-top box's layout runs on a device, the web layout in a page, which has no remote
/// control.
using OnTheRemote = InUserPanel;

INSTANTIATE_TEST_SUITE_P(Layouts, OnTheRemote, testing::Values(GUI_STYLE_STB), styleCaseName);

TEST_P(OnTheRemote, TheRemotesBackClosesThePasswordFormAloneAndThenThePanel)
{
    startUp(GetParam());
    openPanel();
    click(form().btnChangePassword);
    ASSERT_TRUE(await<ChangePassword>());
    // The form goes as Back goes down; its release has done its work then.
    press(Back);
    pass(1s);
    EXPECT_FALSE(popUp<ChangePassword>());
    // One Back may close one window. The panel must still be there with the keys inside it before
    // the second Back is pressed.
    ASSERT_TRUE(panel());
    EXPECT_TRUE(Focus::isWithin(panel()));
    press(Back);
    pass(1s);
    EXPECT_FALSE(panel());
}

TEST_P(InUserPanel, TheLanguageSwitchesAtOnceAndIsAllThatIsStored)
{
    rememberLogin(GetParam());
    launchOnOwnLanguage();
    ASSERT_TRUE(reachLoaded());
    openPanel();
    // Changed but not saved. The switch of language must drop it: further down the form shows 0
    // again and the stored value is still false.
    click(form().rbgOneClickChannelStart->button(1));
    Focus::set(form().cbLocale);
    // Enter opens the list and Up moves to Lithuanian. The caption of the save button is
    // translated at once, without saving and with the list still open.
    press({Enter, Up});
    EXPECT_EQ(form().btnSave->text(), "Išsaugoti");
    pass(1s);
    shoot("language");
    EXPECT_EQ(form().rbgOneClickChannelStart->selectedValue(), 0);
    EXPECT_TRUE(form().cbLocale->isOpen());
    EXPECT_EQ(Focus::current(), form().cbLocale);
    EXPECT_EQ(storedSettings().languageID, LANGUAGE_LT);
    EXPECT_FALSE(storedSettings().oneClickChannelStart);
}

TEST_P(InUserPanel, AnExpiredAccountGoesFromTheNoticeToTheSubscriptionAndBack)
{
    storeSettings([](SettingsModel &settings) { settings.languageID = LANGUAGE_RU; });
    rememberLogin(GetParam(), devserver::kExpired);
    launchOnOwnLanguage();
    ASSERT_TRUE(await<Notification>());
    pass(1s);
    press(Enter);
    awaitPanel();
    EXPECT_EQ(panel()->currentTab(), USER_PANEL_SUBSCRIPTION);
    // The panel can be loaded before its tab has anything focused, and the following Enter needs a
    // target.
    ASSERT_TRUE(reach([] { return !focusedCaption().isEmpty(); }));
    shoot("expired");

    press(Enter);
    const auto *cancellation = await<CancelRecurrentSubsciption>();
    ASSERT_TRUE(cancellation);
    type(service.account(devserver::kExpired).password);
    pressButton(cancellation, qtTrId("cancrecsub.btnCancel"));
    EXPECT_EQ(dismissBox(), qtTrId("cancrecsub.canceledSuccess"));
    // An empty payment id at the service shows that the cancellation arrived there and was not
    // merely reported.
    EXPECT_EQ(service.account(devserver::kExpired).recurringPaymentId, "");
    pass(1s);
    shoot("cancelled");
    EXPECT_FALSE(popUp<CancelRecurrentSubsciption>());

    command({PageUp});
    shoot("about-ru");
    // The panel was entered from the notice, so Back leads there again; the account is still
    // expired.
    press(Back);
    EXPECT_TRUE(await<Notification>());
    EXPECT_FALSE(panel());
}

TEST_P(InUserPanel, TheSpeedTestReadsAThrottledServerAndEndsWithThePanel)
{
    constexpr int kBytesPerSecond = 50'000;
    // 50,000 bytes a second are 50,000 * 8 / 1000 = 400 kilobits. The checks allow a tenth, so 360
    // to 440 for one connection.
    constexpr int kKilobits = kBytesPerSecond * 8 / 1000;
    // Takes the number before the first space. Text that does not start with a number gives 0 and
    // fails the comparison.
    const auto kilobits = [](const Label *label) {
        return label->text().section(u' ', 0, 0).toInt();
    };
    watch(devserver::kAdministrator);
    openPanel(USER_SPEEDTEST);
    const auto *tab = panel()->findChild<UserPanelSpeedtestTab *>();
    ASSERT_TRUE(reach([tab] { return !tab->cbServers->items().isEmpty(); }));
    service.mainServer.throttle(kBytesPerSecond);
    press({Left, Left, Down, Down, Down, Down, Right, Right});

    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        press(Enter);
        const auto running = std::span(tab->connections).first(count);
        // The speeds are read once all running rows have come to 10. A row still under way could
        // show a figure that has not settled.
        ASSERT_TRUE(reach([running] {
            return std::ranges::all_of(running, [](const ConnectionRow *connection) {
                return connection->laSeq->text() == "10";
            });
        }));
        for (const ConnectionRow *connection : running)
            EXPECT_NEAR(kilobits(connection->laSpeed), kKilobits, kKilobits / 10);
        // The throttle holds for each connection, so the total grows with their number: with three
        // of them 1200 is expected, give or take 120.
        EXPECT_NEAR(kilobits(tab->laAvgSpeed), count * kKilobits, count * kKilobits / 10);
        EXPECT_EQ(stage.popUps().topMostModal(), panel());
        EXPECT_EQ(Focus::current(), tab->btnTest);
        shoot("speed");
        // One more connection, and the next transport.
        press({Left, Up, Left, Left, Enter, Down, Enter, Right, Right, Right});
    }

    // So slow that the test cannot finish before the panel is closed.
    service.mainServer.throttle(100);
    press(Enter);
    ASSERT_TRUE(reach([this] { return service.mainServer.connectionCount() >= 3; }));
    // The server may have other connections, such as the player's, so the fall is measured from
    // here: with 5 open, 2 or fewer must remain.
    const qsizetype open = service.mainServer.connectionCount();
    // The remote's Back, which closes the window on top once it is known not to be the first of
    // two.
    press(Back);
    pass(1s);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(waitFor([&] { return service.mainServer.connectionCount() <= open - 3; }));
}

} // namespace
} // namespace orvelin::test
