#include "account/ChangePassword.h"
#include "account/Login.h"
#include "app/menu/ControlMenu.h"
#include "controls/JexRadioButton.h"
#include "controls/JexSpinner.h"
#include "controls/RadioButtonGroup.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "notices/Help.h"
#include "notices/SendBookmark.h"
#include "platform/ui/BackGesture.h"
#include "platform/ui/Focus.h"
#include "subscription/CancelRecurrentSubsciption.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanel.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/settings/SettingsForm.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;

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
    void startUp()
    {
        rememberLogin(GetParam().style);
        storeSettings([](SettingsModel &settings) { settings.startupOption = STARTUP_SHOW_NONE; });
        stage.resize(1280, 720);
        launch(GetParam().window == Window::Page ? kPage : "");
        ASSERT_TRUE(reachLoaded());
    }

    void watch()
    {
        startUp();
        pass(1s);
        if (GetParam().style == GUI_STYLE_WEB)
            press({Digit0, Digit1});
        else
            press(Enter);
        ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
        pass(2s);
    }

    UserPanel *openPanel()
    {
        give(UserCommand::UserPanel, USER_PANEL_SETTINGS);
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

    /// Two Backs, the second pressed well within the time that makes them a pair.
    void pressBackTwice()
    {
        press(Back);
        pass(BackGesture::kPairTime / 5);
        press(Back);
        pass(1s);
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, BackKey,
                         testing::Values(Layout{GUI_STYLE_WEB, Window::Page},
                                         Layout{GUI_STYLE_STB, Window::Page},
                                         Layout{GUI_STYLE_STB, Window::Device}),
                         testing::PrintToStringParamName());

// Each of these controls keeps the key-ups that it does not use; Back is the window's all the same.
TEST_P(BackKey, ClosesTheWindowWhereverItsFocusSits)
{
    watch();
    const struct
    {
        const char *name;
        /// Opens the window and puts the focus on the control; returns the window.
        std::function<QWidget *()> open;
    } cases[] = {
        {"the bookmark's title field",
         [&]() -> QWidget * {
             give(UserCommand::Bookmark);
             auto *dialog = await<SendBookmark>();
             if (dialog)
                 Focus::set(fieldsOf(dialog).constFirst());
             return dialog;
         }},
        {"the settings' connection stepper",
         inPanel([&] { return form().nsStreamCount->tiValue; })},
        {"the settings' save button", inPanel([&] { return form().btnSave; })},
        {"the settings' check box", inPanel([&] { return form().cConnProtocolAutoFind; })},
        {"the settings' choice of interface",
         inPanel([&] { return form().rbgGUIStyle->buttons().constFirst(); })},
        {"the settings' list of languages", inPanel([&] { return form().cbLocale; })},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const QPointer<QWidget> window = each.open();
        ASSERT_TRUE(window);
        const QWidget *focus = Focus::current();
        ASSERT_TRUE(focus && window->isAncestorOf(focus));
        press(Back);
        pass(1s);
        EXPECT_TRUE(!window || window->isHidden());
        EXPECT_FALSE(popUp<ControlMenu>());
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

TEST_P(BackKey, APairClosesTheWindowOnTopAndNothingBeneath)
{
    watch();
    const bool guideShown = menu().isEpgPanelVisible();
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
        /// What lay beneath, which is to stay as it was.
        std::function<bool()> beneath;
    } cases[] = {
        {"help",
         [&] {
             give(UserCommand::Help);
             return static_cast<QWidget *>(await<Help>());
         },
         [&] { return menu().isEpgPanelVisible(); }},
        {"the menu",
         [&] {
             give(UserCommand::ControlMenu);
             return static_cast<QWidget *>(await<ControlMenu>());
         },
         [&] { return menu().isEpgPanelVisible(); }},
        {"the password form over the settings",
         [&]() -> QWidget * {
             if (!openPanel())
                 return nullptr;
             click(form().btnChangePassword);
             return await<ChangePassword>();
         },
         [&] { return popUp<UserPanel>() != nullptr; }},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const QPointer<QWidget> window = each.open();
        ASSERT_TRUE(window);
        pass(1s);
        const bool before = each.beneath();
        pressBackTwice();
        EXPECT_TRUE(!window || window->isHidden());
        EXPECT_EQ(each.beneath(), before);
        EXPECT_FALSE(popUp<ControlMenu>());
        // What lies beneath takes a Back of its own.
        press(Back);
        pass(1s);
        EXPECT_NE(each.beneath(), before);
        if (menu().isEpgPanelVisible() != guideShown) {
            press(Back);
            pass(1s);
        }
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

} // namespace
} // namespace orvelin::test
