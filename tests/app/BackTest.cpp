#include "account/ChangePassword.h"
#include "account/ChangePinCode.h"
#include "account/Login.h"
#include "app/menu/ControlMenu.h"
#include "channels/ChannelListHiRes.h"
#include "channels/bar/ChannelGroupsComboBox.h"
#include "controls/CheckBox.h"
#include "controls/JexCombobox.h"
#include "controls/JexRadioButton.h"
#include "controls/JexSpinner.h"
#include "controls/RadioButtonGroup.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "notices/Help.h"
#include "notices/SendBookmark.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "subscription/CancelRecurrentSubsciption.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanel.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/UserPanelSpeedtestTab.h"
#include "userpanel/settings/SettingsForm.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;

/// Well within the half second in which two Backs make one command.
constexpr auto kQuick = 120ms;

/// In a page window the keyboard's Back comes through the focus; on a device the remote
/// control's is the extension's, which lets its press go on to the focus and raises its release
/// on the stage.
enum class Window { Page, Device };

struct Layout
{
    int style;
    Window window;
};

std::string nameOf(const Layout &layout)
{
    return std::string(layout.style == GUI_STYLE_WEB ? "web" : "stb")
           + (layout.window == Window::Page ? "InAPage" : "OnADevice");
}

void PrintTo(const Layout &layout, std::ostream *out)
{
    *out << nameOf(layout);
}

struct BackKey : AppTest, testing::WithParamInterface<Layout>
{
    void startUp(int userId = devserver::kSubscriber, int agent = AGENT_RUKSO)
    {
        rememberLogin(GetParam().style, userId);
        storeSettings([](SettingsModel &settings) { settings.startupOption = STARTUP_SHOW_NONE; });
        stage.resize(1280, 720);
        launch(GetParam().window == Window::Page ? kPage : "", agent);
        ASSERT_TRUE(reachLoaded());
    }

    void watch(int userId = devserver::kSubscriber, int agent = AGENT_RUKSO)
    {
        startUp(userId, agent);
        pass(1s);
        if (GetParam().style == GUI_STYLE_WEB)
            press({Digit0, Digit1});
        else
            press(Enter);
        ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
        pass(2s);
    }

    UserPanel *openPanel(int tab = USER_PANEL_SETTINGS)
    {
        give(UserCommand::UserPanel, tab);
        return reach([this] { return popUp<UserPanel>() && popUp<UserPanel>()->isLoaded(); })
                   ? popUp<UserPanel>()
                   : nullptr;
    }

    SettingsForm &form() { return popUp<UserPanel>()->findChild<UserPanelSetTab *>()->form(); }

    /// Opens the settings with the focus on a control of theirs.
    std::function<QWidget *()> inPanel(std::function<QWidget *()> control)
    {
        return [this, control = std::move(control)]() -> QWidget * {
            QWidget *panel = openPanel();
            if (panel)
                Focus::set(control());
            return panel;
        };
    }

    void pressQuickBacks(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                pass(kQuick);
            press(Back);
        }
    }

    bool onADevice() const { return GetParam().window == Window::Device; }

    /// Two Backs, the second pressed well within the time that makes them a pair.
    void pressBackTwice()
    {
        pressQuickBacks(2);
        pass(1s);
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, BackKey,
                         testing::Values(Layout{GUI_STYLE_WEB, Window::Page},
                                         Layout{GUI_STYLE_STB, Window::Page},
                                         Layout{GUI_STYLE_STB, Window::Device}),
                         testing::PrintToStringParamName());

// The remote's Back is a command for the window on top, wherever its focus sits. In a page the
// keyboard's Back is a key like any other, which these controls keep, as they keep every key-up.
TEST_P(BackKey, ClosesTheWindowFromEveryFocusOnADeviceAndNotFromTheControlsThatKeepKeysInAPage)
{
    watch();
    const struct
    {
        const char *name;
        /// Opens the window and puts the focus on the control; returns the window.
        std::function<QWidget *()> open;
        bool keptInAPage;
    } cases[] = {
        {"the bookmark's title field",
         [&]() -> QWidget * {
             give(UserCommand::Bookmark);
             auto *dialog = await<SendBookmark>();
             if (dialog)
                 Focus::set(fieldsOf(dialog).constFirst());
             return dialog;
         },
         true},
        {"the settings' connection stepper", inPanel([&] { return form().nsStreamCount->tiValue; }),
         true},
        {"the settings' save button", inPanel([&] { return form().btnSave; }), true},
        {"the settings' check box", inPanel([&] { return form().cConnProtocolAutoFind; }), true},
        {"the settings' choice of interface",
         inPanel([&] { return form().rbgGUIStyle->buttons().constFirst(); }), true},
        {"the settings' list of languages", inPanel([&] { return form().cbLocale; }), false},
        {"the settings' key-frames choice",
         inPanel([&] { return form().rbgJustKeyFrames->selection(); }), false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const QPointer<QWidget> window = each.open();
        ASSERT_TRUE(window);
        const QWidget *focus = Focus::current();
        ASSERT_TRUE(focus && window->isAncestorOf(focus));
        press(Back);
        pass(1s);
        const bool kept = each.keptInAPage && !onADevice();
        EXPECT_EQ(window && window->isVisible(), kept);
        EXPECT_FALSE(popUp<ControlMenu>());
        if (kept) {
            press(Escape);
            EXPECT_EQ(window && window->isVisible(), kept) << "nor Escape";
            Keys::send(window, KeyEvent::Up, Back);
            pass(1s);
            ASSERT_FALSE(window && window->isVisible());
        }
        pass(1s);
    }
}

TEST_P(BackKey, ClosesTheLoginsKeyboardBeforeTheLoginAndLeavesTheLoginOpen)
{
    stage.resize(1280, 720);
    launch(GetParam().window == Window::Page ? kPage : "");
    const Login *login = await<Login>();
    ASSERT_TRUE(login);
    pass(1s);
    press({Right, Enter});
    const QPointer<VirtualKeyboard> keyboard = await<VirtualKeyboard>();
    ASSERT_TRUE(keyboard);
    typeOnScreen(u"v"_s);
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "twice" : "once");
        const QPointer<VirtualKeyboard> open = await<VirtualKeyboard>();
        ASSERT_TRUE(open);
        if (twice)
            pressBackTwice();
        else
            press(Back);
        pass(1s);
        EXPECT_FALSE(open && open->isVisible());
        // The second Back of the pair must not reach the login, which would end the program.
        EXPECT_TRUE(login->isVisible());
        EXPECT_EQ(desktop.quits, 0);
        EXPECT_EQ(fieldsOf(login).constFirst()->text(), "v");
        press(Enter);
    }
}

// The key table makes a command of two quick Backs and judges the next one as a new first key. A
// window that closes as Back goes down takes that Back itself, and on a device the Back that pairs
// with it too; in a page a window that closes as Back comes up takes it as well. The table sees
// only the Backs that follow.
TEST_P(BackKey, QuickBacksAreCountedAsTheKeyTableCountsThem)
{
    watch();
    const bool guideShown = menu().isEpgPanelVisible();
    // From a control whose key-ups reach the panel.
    const auto settings = [&] {
        return inPanel([&] { return form().rbgJustKeyFrames->selection(); })() != nullptr;
    };
    const auto help = [&] {
        give(UserCommand::Help);
        return await<Help>() != nullptr;
    };
    const struct
    {
        const char *name;
        std::function<bool()> open;
        int backs;
        struct Outcome
        {
            bool windowOpen;
            bool menuOpen;
            bool guideToggled;
        } device, page;
    } cases[] = {
        // The pair opens the menu; the third Back closes it, half a second later on a device.
        {"no window, three", [] { return true; }, 3, {false, false, false}, {false, false, false}},
        // On a device the second pair closes the menu; in a page the menu takes the third Back.
        {"no window, four", [] { return true; }, 4, {false, false, false}, {false, false, true}},
        // On a device the pair closes the settings and the third opens the guide; in a page the
        // settings take the first and the pair opens the menu.
        {"the settings, three", settings, 3, {false, false, true}, {false, true, false}},
        {"the settings, four", settings, 4, {false, true, false}, {false, false, false}},
        // Help closes as the first goes down. On a device the second is spent with it, and the
        // third opens the guide; in a page the second and third are a pair, which opens the menu.
        {"help, three", help, 3, {false, false, true}, {false, true, false}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(each.open());
        pass(1s);
        const bool withWindow = popUp<UserPanel>() || popUp<Help>();
        pressQuickBacks(each.backs);
        pass(1s);
        const auto &expected = onADevice() ? each.device : each.page;
        EXPECT_EQ(withWindow && (popUp<UserPanel>() || popUp<Help>()), expected.windowOpen);
        EXPECT_EQ(popUp<ControlMenu>() != nullptr, expected.menuOpen);
        EXPECT_EQ(menu().isEpgPanelVisible() != guideShown, expected.guideToggled);
        if (popUp<ControlMenu>()) {
            press(Escape);
            pass(1s);
        }
        if (menu().isEpgPanelVisible() != guideShown) {
            press(I);
            pass(1s);
        }
        ASSERT_FALSE(popUp<ControlMenu>());
        ASSERT_EQ(menu().isEpgPanelVisible(), guideShown);
    }
}

TEST_P(BackKey, APairWithNoWindowOpensTheMenu)
{
    watch();
    pressBackTwice();
    ASSERT_TRUE(await<ControlMenu>());
    press(Back);
    pass(1s);
    EXPECT_FALSE(popUp<ControlMenu>());
}

// Its keys are Escape and its buttons; Back, once or twice, leaves the password that is typed.
TEST_P(BackKey, LeavesTheRecurringPaymentsCancellationOpen)
{
    watch();
    auto *dialog = stage.popUps().create<CancelRecurrentSubsciption>(
        Modality::Modal, app->core(), devserver::kSubscriber,
        RecurringPayment{.subscriptionID = u"7"_s, .gatewayID = 1}, u"help@example.com"_s);
    dialog->positionScreenToCenter();
    Focus::set(dialog);
    pass(1s);
    press(Back);
    pass(1s);
    pressBackTwice();
    EXPECT_TRUE(popUp<CancelRecurrentSubsciption>());
    EXPECT_FALSE(popUp<ControlMenu>());
    press(Escape);
    pass(1s);
    EXPECT_FALSE(popUp<CancelRecurrentSubsciption>());
}

using OnADevice = BackKey;

INSTANTIATE_TEST_SUITE_P(Windows, OnADevice,
                         testing::Values(Layout{GUI_STYLE_WEB, Window::Device},
                                         Layout{GUI_STYLE_STB, Window::Device}),
                         testing::PrintToStringParamName());

// Two quick Backs of the remote are one Back, which goes to the window on top. Where that window
// closes as Back goes down, the pair closes it alone: nothing opens or closes beneath, and an edit
// there survives.
TEST_P(OnADevice, TwoQuickBacksCloseAWindowThatClosesAsBackGoesDownAlone)
{
    // This build offers the change of the PIN as well as of the password.
    watch(devserver::kSubscriber, AGENT_ISBOR);
    const auto inPanel = [this](MLButton *const SettingsForm::*button) {
        return [this, button]() -> QWidget * {
            if (!openPanel())
                return nullptr;
            // An unsaved edit, which the panel is to keep.
            click(form().cConnProtocolAutoFind);
            click(form().*button);
            auto *secret = await<ChangeSecretForm>();
            if (!secret)
                return nullptr;
            type(u"7"_s);
            return fieldsOf(secret).constFirst()->text() == "7" ? secret : nullptr;
        };
    };
    struct Case
    {
        const char *name;
        std::function<QWidget *()> open;
    };
    std::vector<Case> cases{
        {"help",
         [this]() -> QWidget * {
             give(UserCommand::Help);
             return await<Help>();
         }},
        {"the password form", inPanel(&SettingsForm::btnChangePassword)},
        {"the PIN form", inPanel(&SettingsForm::btnChangePinCode)},
    };
    // The web layout's channel list closes as Back comes up, as most windows do.
    if (GetParam().style == GUI_STYLE_STB) {
        cases.push_back({"the channel list", [this]() -> QWidget * {
                             give(UserCommand::ChannelList);
                             return await<ChannelListHiRes>();
                         }});
    }
    // The windows that are shown, from the bottom up, and the guide. The notices that come and go
    // by themselves are not windows.
    const auto shown = [this] {
        QStringList open;
        for (const QWidget *popUp : stage.popUps().visibleModal())
            open.push_back(PopUpStack::className(popUp));
        if (menu().isEpgPanelVisible())
            open.push_back(u"guide"_s);
        return open;
    };
    const QStringList atFirst = shown();
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        const QPointer<QWidget> window = each.open();
        ASSERT_TRUE(window && window->isVisible());
        pass(1s);
        QStringList beneath = shown();
        beneath.removeOne(PopUpStack::className(window));
        const bool edited = popUp<UserPanel>() != nullptr;
        const bool autoFind = edited && form().cConnProtocolAutoFind->isChecked();

        pressBackTwice();
        EXPECT_FALSE(window && window->isVisible());
        EXPECT_EQ(shown(), beneath);
        if (UserPanel *panel = popUp<UserPanel>()) {
            EXPECT_EQ(form().cConnProtocolAutoFind->isChecked(), autoFind);
            EXPECT_TRUE(Focus::isWithin(panel));
            Keys::send(panel, KeyEvent::Up, Back);
            pass(1s);
        } else {
            EXPECT_FALSE(edited) << "the settings closed";
        }
        // What a Back too many did, undone for the next case.
        if (popUp<ControlMenu>()) {
            press(Escape);
            pass(1s);
        }
        if (menu().isEpgPanelVisible() != atFirst.contains(u"guide"_s)) {
            press(I);
            pass(1s);
        }
        ASSERT_EQ(shown(), atFirst);
    }
}

using DropDown = BackKey;

/// Turns the time difference on, which the panel is to keep as an unsaved edit.
SettingsForm &timeDelta(SettingsForm &form)
{
    for (JexRadioButton *radio : form.rbgEpgTimeDelta->buttons()) {
        if (!form.cbEpgTimeHours->isEnabled())
            click(radio);
    }
    return form;
}

INSTANTIATE_TEST_SUITE_P(Windows, DropDown,
                         testing::Values(Layout{GUI_STYLE_WEB, Window::Page},
                                         Layout{GUI_STYLE_STB, Window::Page},
                                         Layout{GUI_STYLE_WEB, Window::Device},
                                         Layout{GUI_STYLE_STB, Window::Device}),
                         testing::PrintToStringParamName());

// Over an open list, Back and Escape close the list alone, whatever way they come: the window
// beneath stays, with the choice just made in the list and the focus on its box.
TEST_P(DropDown, BackAndEscapeCloseAnOpenListAlone)
{
    // The administrator has the speed test too.
    service.account(devserver::kAdministrator).bookmarkEmails = {{1, u"one@example.com"_s, true},
                                                                 {2, u"two@example.com"_s, true},
                                                                 {3, u"three@example.com"_s, false},
                                                                 {4, u"four@example.com"_s, false}};
    watch(devserver::kAdministrator);
    const auto inSettings = [&](auto box) {
        return [this, box]() -> JexCombobox * { return openPanel() ? box(form()) : nullptr; };
    };
    const auto inBookmark = [&](int which) {
        return [this, which]() -> JexCombobox * {
            give(UserCommand::Bookmark);
            auto *dialog = await<SendBookmark>();
            if (!dialog)
                return nullptr;
            for (CheckBox *box : dialog->findChildren<CheckBox *>()) {
                if (!box->isChecked())
                    click(box);
            }
            pass(1s);
            const QList<JexCombobox *> boxes = dialog->findChildren<JexCombobox *>();
            return boxes.value(which);
        };
    };
    const auto inWebGuide = [&]() -> JexCombobox * {
        if (!menu().isEpgPanelVisible()) {
            press(I);
            pass(2s);
        }
        for (JexCombobox *box : stage.findChildren<JexCombobox *>()) {
            if (box->isVisible() && !box->window()->isHidden())
                return box;
        }
        return nullptr;
    };
    struct Box
    {
        const char *name;
        std::function<JexCombobox *()> open;
        /// Opened by the pointer alone: the keys stay where they were.
        bool takesNoFocus = false;
    };
    std::vector<Box> boxes{
        // With the automatic search turned off, an edit that the panel is to keep.
        {"settings: protocol", inSettings([](SettingsForm &f) {
             if (!f.cbConnProtocol->isEnabled())
                 click(f.cConnProtocolAutoFind);
             return f.cbConnProtocol;
         })},
        {"settings: hours",
         inSettings([](SettingsForm &f) { return timeDelta(f).cbEpgTimeHours; })},
        {"settings: minutes",
         inSettings([](SettingsForm &f) { return timeDelta(f).cbEpgTimeMinutes; })},
        // The other field, for sending by e-mail, is the maker's own build's.
        {"bookmark: other user", inBookmark(0)},
    };
    // A page's address fixes the language.
    if (onADevice())
        boxes.push_back(
            {"settings: language", inSettings([](SettingsForm &f) { return f.cbLocale; })});
    if (GetParam().style == GUI_STYLE_WEB) {
        boxes.push_back({"web guide: audio", inWebGuide});
        boxes.push_back({"channel bar: groups",
                         [this, inWebGuide]() -> JexCombobox * {
                             return inWebGuide() ? stage.findChild<ChannelGroupsComboBox *>()
                                                 : nullptr;
                         },
                         true});
    }
    // Last, as the speed test stops the picture.
    const auto inSpeedTest = [&](JexCombobox *const UserPanelSpeedtestTab::*box) {
        return [this, box]() -> JexCombobox * {
            if (!openPanel(USER_SPEEDTEST))
                return nullptr;
            const auto *tab = popUp<UserPanel>()->findChild<UserPanelSpeedtestTab *>();
            return reach([&] { return !(tab->*box)->items().isEmpty(); }) ? tab->*box : nullptr;
        };
    };
    boxes.push_back({"speed test: servers", inSpeedTest(&UserPanelSpeedtestTab::cbServers)});
    boxes.push_back({"speed test: protocol", inSpeedTest(&UserPanelSpeedtestTab::cbProto)});

    const struct
    {
        const char *name;
        std::function<void()> keys;
        /// In a page each Back closes one layer: the second is the window's own, or the guide's.
        bool secondIsTheWindowsInAPage = false;
    } ways[] = {
        {"one Back", [] { press(Back); }},
        {"a held Back",
         [] {
             keyDown(Back);
             for (int i = 0; i < 3; ++i)
                 keyDown(Back, true);
             keyUp(Back);
         }},
        {"two quick Backs", [this] { pressQuickBacks(2); }, true},
        {"Escape", [] { press(Escape); }},
    };
    for (const Box &box : boxes) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(box.name) + ", " + way.name);
            const QPointer<JexCombobox> combo = box.open();
            ASSERT_TRUE(combo && combo->isEnabled());
            QWidget *holder = combo;
            while (holder->parentWidget() != &stage)
                holder = holder->parentWidget();
            if (box.takesNoFocus) {
                click(combo);
            } else {
                Focus::set(combo);
                press(Enter);
            }
            ASSERT_TRUE(combo->isOpen());
            if (!box.takesNoFocus)
                press(Down);
            const int chosen = combo->selectedIndex();
            const QPointer<QWidget> focus = Focus::current();
            pass(1s);

            way.keys();
            pass(1s);
            EXPECT_FALSE(combo && combo->isOpen());
            EXPECT_FALSE(popUp<ControlMenu>());
            if (!way.secondIsTheWindowsInAPage || onADevice()) {
                ASSERT_TRUE(combo);
                EXPECT_TRUE(holder->isVisible());
                EXPECT_EQ(combo->selectedIndex(), chosen);
                EXPECT_EQ(Focus::current(), focus.data());
            }

            for (QWidget *window : {static_cast<QWidget *>(popUp<UserPanel>()),
                                    static_cast<QWidget *>(popUp<SendBookmark>())}) {
                if (window)
                    Keys::send(window, KeyEvent::Up, Back);
            }
            pass(1s);
            ASSERT_FALSE(popUp<UserPanel>() || popUp<SendBookmark>());
        }
    }
}

} // namespace
} // namespace orvelin::test
