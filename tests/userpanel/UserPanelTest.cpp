/*
 * Drives a UserPanel with simulated keys, clicks and a test clock, then checks focus, visibility,
 * signals and settings. The fixture owns what the panel is given: a user, a settings record,
 * defaults, a controller and, if a test wants one, a device of its own. A test changes these first
 * and then calls show(), which replaces the panel with one built from them and lets it finish
 * opening; create() alone leaves it still hidden. The panel can write to the fixture's record,
 * while stored() reads what a save has put into the user settings, so comparing the two tells
 * edits, refusals and saves apart.
 */
#include "userpanel/UserPanel.h"

#include "account/ChangePinCode.h"
#include "controls/JexRadioButton.h"
#include "controls/VirtualKeyboardLetters.h"
#include "core/UserSettings.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "skins/InitCSS.h"
#include "stream/QivStreamResource.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanelAboutTab.h"
#include "userpanel/UserPanelController.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/UserPanelSpeedtestTab.h"
#include "userpanel/settings/SettingsForm.h"
#include "userpanel/speedtest/ConnectionRow.h"
#include "userpanel/speedtest/NumberStepper.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using testing::Contains;
using testing::Not;

constexpr auto kPage = "https://tv.example/";

// Counts or keeps what the panel asks of its controller, so that a test can check the request
// without a player behind it.
struct FakeController final : UserPanelController
{
    const QivStreamResource &getResource() const override { return resource; }
    void stopPlayback() override { ++stops; }
    // The About tab test finds this value again as the 3.00 in its "[1.00:3.00]" text.
    double getControlBarScaleFactor() const override { return 3; }
    void onPinChanged(const QString &newPin) override { pin = newPin; }

    QivStreamResource resource;
    int stops = 0;
    QString pin;
};

struct UserPanelTest : CoreTest
{
    UserPanelTest() { user.setValues(service.logIn()); }
    // The panel goes before the members it was given, such as the record and the controller. If it
    // is already gone, the QPointer is null and the delete does nothing.
    ~UserPanelTest() override { delete panel; }

    void create(int tab = USER_PANEL_SETTINGS)
    {
        // A test may call this repeatedly, so the previous panel is removed first. Pointers to its
        // controls are invalid from here on.
        delete panel;
        panel = stage.popUps().create<UserPanel>(Modality::Modal, core());
        panel->setShowCloseButton(true);
        // A device made by runOn() takes precedence over the settings of the running core, and
        // stays in use for later panels of the same test.
        panel->setParams(user, device ? *device : playerSettings(), record, defaults, user.isDemo(),
                         controller);
        panel->centerPanel();
        panel->openTab(tab);
    }

    void show(int tab = USER_PANEL_SETTINGS)
    {
        create(tab);
        // Opening takes time: the first test shows that a panel still ignores Escape after 450 ms.
        // One second is enough for it to load and to react to keys.
        clock.advance(1s);
        ASSERT_TRUE(panel->isLoaded());
    }

    /// The settings of a device whose runtime reports that version.
    void runOn(const QString &version)
    {
        // A local copy, so the changed version reaches only this device and not the host's own
        // capabilities.
        Capabilities runtime = host().capabilities();
        runtime.version = version;
        device = std::make_unique<PlayerSettingsVO>(runtime);
        // The new settings start without the agent of the running core, so it is carried over by
        // hand.
        device->agentID = playerSettings().agentID;
    }

    // Looked up anew on each call because create() replaces the panel. There must be a panel with
    // a settings tab, since the result is dereferenced unchecked.
    SettingsForm &form() const { return panel->findChild<UserPanelSetTab *>()->form(); }
    // Reads from the user settings instead of the record. Before a first save this equals a
    // default SettingsModel, which the refused-save test relies on.
    SettingsModel stored() const { return core().userSettings.load<SettingsModel>(); }

    QStringList visibleTexts() const
    {
        QStringList texts;
        for (const QLabel *label : panel->findChildren<QLabel *>()) {
            // isVisible() is also false for a label inside a hidden parent, so texts of tabs that
            // are not showing stay out.
            if (label->isVisible())
                texts.append(label->text());
        }
        return texts;
    }

    UserInfoVO user;
    const SettingsModel defaults{.fontSize = 12,
                                 .cntrlBarSize = 2,
                                 .connProtocol4 = SettingsModel::CONN_PROT_URL_STREAM_D,
                                 .autoClosePanelsOnPlaying = 0,
                                 .connProtocolAutoFind = 0,
                                 .mobileMode2 = 0,
                                 .GUIStyle = GUI_STYLE_WEB};
    // Starts as a copy, so a test can alter single fields while the defaults that Restore uses
    // stay as they are.
    SettingsModel record = defaults;
    FakeController controller;
    std::unique_ptr<PlayerSettingsVO> device;
    QPointer<UserPanel> panel;
};

TEST_F(UserPanelTest, ClosesOnlyOnceItHasAppearedAndReportsThatAMomentLater)
{
    create();
    const SignalLog closed(panel.data(), &UserPanel::closeUserPanel);
    EXPECT_FALSE(panel->isVisible());
    // The panel is already visible but has not finished opening, so this Escape must be ignored.
    clock.advance(450ms);
    press(Key::Escape);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), "[ " + user.eMail + " ]");

    clock.advance(1s);
    // With the focus on the Save button, Back does not close the panel; from a radio button it
    // does.
    Focus::set(form().btnSave);
    press(Key::Back);
    EXPECT_TRUE(panel->isVisible());
    Focus::set(form().rbgJustKeyFrames->selection());
    // The second Back arrives when the panel is already hidden and must not lead to a second
    // signal.
    press(Key::Back, 2);
    EXPECT_FALSE(panel->isVisible());
    // Hiding is immediate but the signal follows later: not yet after 299 ms, and exactly once by
    // 1299 ms.
    clock.advance(299ms);
    EXPECT_EQ(closed.count(), 0);
    clock.advance(1s);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(UserPanelTest, TheCurrentTabShowsThePanelAtOnceAndLetsItClose)
{
    create(USER_PANEL_ABOUT);
    clock.advance(100ms);
    // Only 100 ms have passed, so without this call the panel would still be opening. Asking for
    // the current tab cuts that short and keeps the About tab.
    panel->openTab(UserPanel::kCurrentTab);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isLoaded());
    EXPECT_EQ(panel->currentTab(), USER_PANEL_ABOUT);
    EXPECT_TRUE(Focus::isWithin(panel->findChild<UserPanelAboutTab *>()));

    clock.advance(1s);
    EXPECT_EQ(Effects::opacity(panel), 1);
    press(Key::Escape);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(UserPanelTest, PageKeysWrapAndLeavingTheSettingsDropsTheEdits)
{
    // The user may not see the speed test yet, so the request for it falls back to the settings.
    show(USER_SPEEDTEST);
    EXPECT_EQ(panel->currentTab(), USER_PANEL_SETTINGS);
    click(form().rbgJustKeyFrames->button(KeyFramesAuto));
    press(Key::PageDown);
    EXPECT_EQ(panel->currentTab(), USER_PANEL_ABOUT);
    press(Key::PageUp);
    // The click chose KeyFramesAuto, but nothing was saved, so returning to the tab shows the
    // record's value again.
    EXPECT_EQ(form().rbgJustKeyFrames->selectedValue(), KeyFramesNo);
    EXPECT_EQ(Focus::current(), form().cbConnProtocol);

    // With the speed test allowed, the same PageDown from the settings stops there instead of at
    // the About tab.
    user.setIsTestVisible(true);
    show();
    press(Key::PageDown);
    EXPECT_EQ(panel->currentTab(), USER_SPEEDTEST);
}

TEST_F(UserPanelTest, EverySettingCanBeChangedWithArrowsAndEnter)
{
    using enum Key;
    restart({.page = kPage});
    show();
    const SignalLog restarts(panel.data(), &UserPanel::restartPlayer);

    // The focus starts on the protocol box. Up reaches the buffer slider, where one Right turns 25
    // into 30; Down returns to the box, and Enter, Up, Enter picks the entry above.
    press({Up, Right, Down, Enter, Up, Enter});   // buffer, protocol
    press({Down, Right, Down, Left, Down, Left}); // connections, stream channel, key frames
    // The first Down passes over the style, which keeps its value; the next stops are the theme,
    // which becomes light, and the font, which goes from 12 to 14.
    press({Down, Down, Right, Down, Right});      // theme, font
    // Four groups in a row, each moved one choice to the left.
    press({Down, Left, Down, Left, Down, Left, Down, Left});
    press({Down, Right, Enter}); // time shift on, and its keyboard
    ASSERT_TRUE(popUp<VirtualKeyboardLetters>());
    typeOnScreen(u"oslo"_s);
    pressOnScreen(KeyboardLayout::Close);
    // The chosen hour and quarter are stored as one signed number of minutes: -(60 + 15) = -75.
    press({Right, Right, Enter, Down, Enter, Right, Enter, Down, Enter}); // -1:15
    press({Down, Left, Down});
    clock.advance(1s);
    screenshot("panel-edited");
    // Save is pressed twice, yet the player may be asked to restart only once.
    press(Enter, 2);

    EXPECT_EQ(restarts.count(), 1);
    // The whole model is compared, so a key that lands on the wrong control shows up as a change
    // in a field that should have kept its value.
    EXPECT_EQ(stored(), (SettingsModel{.fontSize = 14,
                                       .cntrlBarSize = 1,
                                       .sigBufferSize2 = 30,
                                       .justKeyFrames2 = KeyFramesYes,
                                       .connProtocol4 = SettingsModel::CONN_PROT_SOCK_HDR_D,
                                       .epgTimeDeltaOn = true,
                                       .liveByLocation = true,
                                       .epgTimeLabel = u"oslo"_s,
                                       .epgTimeDeltaMins = -75,
                                       .oneClickChannelStart = true,
                                       .wantFullScreenInteractive = true,
                                       .autoClosePanelsOnPlaying = 1,
                                       .connProtocolAutoFind = 0,
                                       .mobileMode2 = 0,
                                       .streamCount = 3,
                                       .pluginNdx = 1,
                                       .GUIStyle = GUI_STYLE_WEB,
                                       .colorTheme = COLOR_THEME_LIGHT}));
}

TEST_F(UserPanelTest, TheFocusReachesAGroupWithoutAChoiceAndLeavesTheAutomaticSearchUpwards)
{
    restart({.page = kPage});
    // No button of this group is selected then, so the focus cannot simply go to the current
    // choice.
    record.autoClosePanelsOnPlaying = VALUE_NOT_SET;
    record.connProtocolAutoFind = 1;
    show();
    // With the automatic search on, the focus starts on its check box instead of on the protocol
    // box.
    EXPECT_EQ(Focus::current(), form().cConnProtocolAutoFind);
    press(Key::Up);
    EXPECT_EQ(Focus::current(), form().slSigBufferSize);

    Focus::set(form().btnSave);
    press(Key::Up, 2);
    // Lacking a selected button, the group still takes the focus, on button(1).
    EXPECT_EQ(Focus::current(), form().rbgAutoClosePanelsOnPlaying->button(1));
}

// The box keeps every key-up; the panel closes from the control that follows.
TEST_F(UserPanelTest, BackClosesThePanelFromBeyondTheAutomaticSearchWhereTheFocusStartsOnAFirstRun)
{
    record.connProtocolAutoFind = 1;
    show();
    ASSERT_EQ(Focus::current(), form().cConnProtocolAutoFind);
    // Enter belongs to the check box: it clears the mark and leaves the panel open.
    press(Key::Enter);
    EXPECT_FALSE(form().cConnProtocolAutoFind->isSelected());
    EXPECT_TRUE(panel->isVisible());
    press(Key::Enter);

    const SignalLog closed(panel.data(), &UserPanel::closeUserPanel);
    // Neither key closes the panel while the box has the focus. The single signal counted at the
    // end shows that they were not merely delayed.
    press({Key::Back, Key::Escape});
    EXPECT_TRUE(panel->isVisible());
    Focus::set(form().rbgJustKeyFrames->selection());
    press(Key::Back);
    EXPECT_FALSE(panel->isVisible());
    clock.advance(1s);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(UserPanelTest, ASmartTvStepsTheProtocolsByArrowsAndAnHlsDeviceOffersNone)
{
    runOn(u"LNX 11,1,0,0"_s);
    record.pluginNdx = 2;
    show();
    screenshot("panel-smart-tv");
    // Showing the panel is enough to change the fixture's own record: the stored 2 is replaced by
    // 1 without a save.
    EXPECT_EQ(record.pluginNdx, 1);
    EXPECT_EQ(form().nsStreamChannel->maxValue(), 2);
    EXPECT_EQ(form().cbConnProtocol->text(), "GD");
    // The steps stop at the end of the list instead of wrapping. The first Right goes from GD to
    // HSP and the second stays there, so two Lefts lead past GD to BD.
    click(form().navConProtRight);
    click(form().navConProtRight);
    EXPECT_EQ(form().cbConnProtocol->text(), "HSP");
    click(form().navConProtLeft);
    click(form().navConProtLeft);
    EXPECT_EQ(form().cbConnProtocol->text(), "BD");
    click(form().btnSave);
    EXPECT_EQ(stored().connProtocol4, SettingsModel::CONN_PROT_SOCK_HDR_D);

    runOn(u"IOS 32,0,0,0"_s);
    // A protocol is set although this device offers no choice of one; its box and the connection
    // count must stay hidden.
    record.connProtocol4 = SettingsModel::CONN_PROT_HSP;
    show();
    screenshot("panel-hls");
    EXPECT_FALSE(form().cbConnProtocol->isVisible());
    EXPECT_FALSE(form().nsStreamCount->isVisible());
    EXPECT_TRUE(form().slSigBufferSize->isVisible());
    // With the protocol controls hidden, the focus starts on the key frames, from where Back
    // closes the panel at once.
    EXPECT_EQ(Focus::current(), form().rbgJustKeyFrames->selection());
    press(Key::Back);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(UserPanelTest, AnOldRuntimeHasNeitherStylesNorInteractiveFullScreen)
{
    restart({.page = kPage});
    runOn(u"WIN 10,1,0,0"_s);
    record.wantFullScreenInteractive = true;
    show();
    for (const RadioButtonGroup *group : {form().rbgGUIStyle, form().rbgFontSize,
                                          form().rbgColorTheme, form().rbgAutoClosePanelsOnPlaying})
        EXPECT_FALSE(group->selection()->isVisible());
    // The record asks for interactive full screen, but this runtime lacks it, so the form shows 0
    // and the save below stores false.
    EXPECT_EQ(form().rbgWantFullScreenInteractive->selectedValue(), 0);
    EXPECT_FALSE(form().rbgWantFullScreenInteractive->button(1)->isEnabled());

    // Under the set-top-box style that is then assumed, a time shift restarts the program.
    const SignalLog restarts(panel.data(), &UserPanel::restartPlayer);
    click(form().rbgEpgTimeDelta->button(1));
    // A time shift needs a label; with an empty one the save would be refused.
    form().tiEpgTimeLabel->editText(u"Oslo"_s);
    click(form().btnSave);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_FALSE(stored().wantFullScreenInteractive);
}

TEST_F(UserPanelTest, ARefusedSaveWritesNothingAndTheNextOneMissesNothing)
{
    show();
    // A copy, because the panel works on the record itself.
    const SettingsModel before = record;
    const SignalLog restarts(panel.data(), &UserPanel::restartStream);
    // The first button in the stepper lowers the number of connections. This valid edit is made
    // before the refusals to see whether it survives them.
    click(form().nsStreamCount->findChild<Button *>());
    click(form().rbgEpgTimeDelta->button(1));
    click(form().btnSave);
    EXPECT_EQ(dismissBox(), qtTrId("settings.value.noEmpty"));
    // Typed without a click on the field: the refusal has already moved the focus to the label.
    type(u"Vilnius#"_s);
    click(form().btnSave);
    EXPECT_EQ(dismissBox(), qtTrId("settings.value.notAllowed"));
    EXPECT_EQ(Focus::current(), form().tiEpgTimeLabel);
    EXPECT_EQ(form().tiEpgTimeLabel->toolTip(), qtTrId("settings.value.notAllowed2"));
    // A refused save is all or nothing. The changed connection count is not written either,
    // neither to the record nor to the store.
    EXPECT_EQ(record, before);
    EXPECT_EQ(stored(), SettingsModel());

    form().tiEpgTimeLabel->editText(u"Oslo"_s);
    click(form().btnSave);
    // The refused attempts left the record alone, so the lower count still differs from it and the
    // stream restart is asked for now.
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(stored().streamCount, 1);
}

TEST_F(UserPanelTest, RestoreShowsTheDefaultsAndOnlySaveStoresThem)
{
    record.sigBufferSize2 = 60;
    record.colorTheme = COLOR_THEME_LIGHT;
    record.profileID = 7;
    // Stored beforehand, so that the later comparison can tell whether Restore writes anything.
    core().userSettings.saveConfiguration(record);
    const SettingsModel before = record;
    show();
    click(form().btnRestore);
    EXPECT_EQ(form().slSigBufferSize->value(), 25);
    EXPECT_EQ(record, before);
    EXPECT_EQ(stored(), before);

    click(form().btnSave);
    SettingsModel expected = before;
    // Only the buffer differs from before. The light theme and the profile id survive Restore
    // followed by Save.
    expected.sigBufferSize2 = 25;
    EXPECT_EQ(stored(), expected);
}

TEST_F(UserPanelTest, ResellersAndDemoUsersGetTheirOwnControls)
{
    restart({.agent = AGENT_LOTRA});
    user.setAsDemo();
    show();
    EXPECT_EQ(form().cbLocale->text(), "Română");
    EXPECT_FALSE(form().btnChangePassword->isVisible());
    EXPECT_FALSE(form().btnChangePinCode->isVisible());
    EXPECT_FALSE(form().btnLogout->isEnabled());
    EXPECT_FALSE(form().rbgCntrlSize->selection()->isVisible());

    // The user is a member of the fixture and remains a demo user here; setAsSubscribed() below
    // ends that.
    restart({.agent = AGENT_NESKO});
    show();
    screenshot("panel-nesko");
    EXPECT_EQ(form().cbLocale->items().size(), 1);
    Focus::set(form().btnSave);
    press(Key::Up, 2);
    // Two steps up from Save reach the key frames, as the groups that lie between them elsewhere
    // are not offered here.
    EXPECT_EQ(Focus::current(), form().rbgJustKeyFrames->selection());

    restart({.agent = AGENT_ISBOR});
    user.setAsSubscribed();
    show();
    screenshot("panel-isbor");
    EXPECT_FALSE(form().tiEpgTimeLabel->isVisible());
    click(form().btnChangePinCode);
    ASSERT_TRUE(popUp<ChangePinCode>());
    // Emitted by hand in place of filling in the dialog; what is tested is that the panel passes
    // the new PIN on to its controller.
    emit popUp<ChangePinCode>()->pinChanged(u"1357"_s);
    EXPECT_EQ(controller.pin, "1357");
}

TEST_F(UserPanelTest, TheAboutTabNamesTheBuildAndOpensItsLinks)
{
    playerSettings().agentPlayerName = u"FLASH TV FLASH"_s;
    playerSettings().agentSupportSite = u"https://help.tv.example/"_s;
    show(USER_PANEL_ABOUT);
    // Both occurrences of FLASH in the agent's player name are replaced, not just the first.
    EXPECT_THAT(visibleTexts(), Contains("ANDROID TV ANDROID " + qtTrId("app.aboutTitle")));
    EXPECT_THAT(visibleTexts(), Contains(playerSettings().plrVersion + " (32bit)"));
    EXPECT_THAT(visibleTexts(), Contains(user.eMail));
    EXPECT_EQ(visibleTexts().filter("dpi) [1.00:3.00]").size(), 1);
    press({Key::Down, Key::Enter});
    EXPECT_EQ(desktop.opened, QList{QUrl("https://help.tv.example/")});

    // Without an address the caption for the logged-in user has to disappear too, instead of
    // standing there with nothing beside it.
    user.eMail.clear();
    show(USER_PANEL_ABOUT);
    EXPECT_THAT(visibleTexts(), Not(Contains(qtTrId("about.loggedInUser"))));

    Texts::setLocale(LOCALE_RU);
    user.eMail = u"a.very.long.name.of.a.viewer.of.television@mail.example.com"_s;
    show(USER_PANEL_ABOUT);
    screenshot("panel-about-long");
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        // A label that wraps may have a hint wider than itself, so only single-row labels are
        // measured.
        if (label->isVisible() && !label->wordWrap())
            EXPECT_LE(label->sizeHint().width(), label->width()) << qPrintable(label->text());
    }
}

TEST_F(UserPanelTest, TheSpeedTestNeedsAServerAndSomethingThatHasPlayed)
{
    user.setIsTestVisible(true);
    show(USER_SPEEDTEST);
    auto *tab = panel->findChild<UserPanelSpeedtestTab *>();
    // The server list arrives some time after the tab is shown, and a test cannot start before
    // that.
    ASSERT_TRUE(waitFor([tab] { return !tab->cbServers->items().isEmpty(); }));
    press(Key::Enter);
    EXPECT_EQ(controller.stops, 1);
    // Playback was stopped, but nothing had been played that could be fetched, so the sequence
    // stays at 0.
    EXPECT_EQ(tab->connections[0]->laSeq->text(), "0");

    tab->cbServers->setItems({});
    press(Key::Enter);
    // The count is unchanged: with no server to test, playback is not even interrupted.
    EXPECT_EQ(controller.stops, 1);

    press({Key::Left, Key::Up, Key::Left});
    press(Key::Down, 9);
    EXPECT_EQ(tab->nsSeqCount->value(), 10);
    EXPECT_TRUE(tab->connections[1]->isVisible());
    EXPECT_FALSE(tab->connections[2]->isVisible());
    // 100 bytes are 800 bits; over 3 ms that makes 266.7 bits per millisecond, rounded to 267
    // kbps.
    EXPECT_EQ(throughputText(100, 3ms), "267 kbps");
}

TEST_F(UserPanelTest, TheFullestSettingsPageFitsInEveryLanguageAndTheme)
{
    restart({.page = kPage});
    user.setIsTestVisible(true);
    record.epgTimeDeltaOn = true;
    // Dark comes first because the light style sheet is applied on top and not taken back within
    // the loop.
    for (const bool light : {false, true}) {
        if (light)
            InitCSS::applyLightCSS();
        for (const QString locale : {LOCALE_LT, LOCALE_RU, LOCALE_RO, LOCALE_EN}) {
            Texts::setLocale(locale);
            show();
            screenshot(u"panel-%1-%2"_s.arg(light ? "light" : "dark", locale));
            for (const QWidget *widget : form().findChildren<QWidget *>()) {
                if (!widget->isVisible())
                    continue;
                // Widgets without a text property yield an empty string here; it only helps to
                // identify a widget in a failure message.
                const QString text = widget->property("text").toString();
                // Geometry is relative to the parent, so it can be compared with the parent's own
                // rect. This catches controls pushed over an edge by long translations.
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
                    << widget->metaObject()->className() << ' ' << qPrintable(text);
                // A label or toggle may lie inside its parent and still cut off its text, hence
                // the second check against the width it asks for.
                if (qobject_cast<const QLabel *>(widget)
                    || qobject_cast<const ToggleControl *>(widget))
                    EXPECT_LE(widget->sizeHint().width(), widget->width()) << qPrintable(text);
            }
        }
    }
}

} // namespace
} // namespace orvelin::test
