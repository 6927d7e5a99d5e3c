/*
 * Drives the control menu of a running app by keys and commands and checks what it offers,
 * remembers, stores and looks like. Most tests start the app, open the menu with M and then look
 * at the window that popUp or await finds, so they judge the items and the focus that a user would
 * meet. Settings and logins are stored before the launch, so that the app starts with them, and
 * changes made in the menu are read back through storedSettings. The tests that loop over the two
 * styles drop the app and launch it anew in each round.
 */
#include "app/controller/LocalSettings.h"
#include "app/menu/MenuContext.h"
#include "controls/TwoLabelButton.h"
#include "platform/ui/Downscale.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/SmallDisk.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

struct ControlMenus : AppTest
{
    /// The hotkeys from the top; that of a disabled item in brackets.
    QString hotkeys()
    {
        // Stays empty when no control menu is open, so a comparison with a list of keys also fails
        // if the menu did not come up.
        QString keys;
        if (const ControlMenu *window = popUp<ControlMenu>()) {
            for (const TwoLabelButton *item : window->items()) {
                // The item gives a Key and the free keyCode() turns that into a character code, so
                // the item on Key::Digit3 adds 3 to the string, or (3) while it is disabled.
                const QChar key(keyCode(item->keyCode()));
                keys += item->isEnabled() ? QString(key) : u'(' + key + u')';
            }
        }
        return keys;
    }

    void choose(std::initializer_list<Key> keys)
    {
        // Each key goes out as a command of its own. Handed over together, two keys count as a
        // pair, the way Digit2 and Digit4 together call channel 24.
        for (const Key key : keys)
            command({key});
    }
};

TEST_F(ControlMenus, OfferWhatTheMomentAllows)
{
    startUp(GUI_STYLE_STB, devserver::kAdministrator);
    choose({Key::M, Key::Digit3});
    // Item 3 is disabled, so the 3 just pressed has left the main menu open as it was.
    EXPECT_EQ(hotkeys(), "12(3)456(7)8(9)0TM");
    choose({Key::Digit0});
    EXPECT_EQ(hotkeys(), "1234(5)(6)7M");

    choose({Key::Back, Key::Menu, Key::Digit1});
    ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
    choose({Key::M});
    // With a channel playing, 3 and 9 are enabled, unlike in the first list, while 7, the audio
    // language, stays disabled on this channel.
    EXPECT_EQ(hotkeys(), "123456(7)890TM");
    choose({Key::Digit1});
    EXPECT_EQ(hotkeys(), "123456(7)M");
    screenshot("app-play-menu");
}

TEST_F(ControlMenus, RememberTheLastChoiceAndTheStartupOption)
{
    startUp();
    choose({Key::M, Key::Digit6, Key::Digit3});
    EXPECT_EQ(player().playbackStatus().mediaScaleModeNdx, SCALE_MODE_ZOOM_NDX);
    // The first M closes the menu that the choice left open and the second opens it again, now
    // with the focus on the item chosen last.
    choose({Key::M, Key::M});
    EXPECT_EQ(focusedCaption(), qtTrId("cmenu.aspectRatio"));

    // Past the disabled items and round the top to the options: from "nothing" one to the left.
    press({Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Left});
    // The five Ups start at item 6 and stop at 5, 4, 2, 1 and the options. Item 3 is disabled and
    // skipped; if it were enabled, the same keys would end on item 1.
    EXPECT_EQ(focusedCaption(), qtTrId("dmenu.startup.channels"));
    screenshot("app-menu-option");
    press(Key::Escape);
    EXPECT_EQ(storedSettings().startupOption, STARTUP_SHOW_CHANNELS);
    EXPECT_TRUE(Focus::isWithin(menu().guide()));
}

TEST_F(ControlMenus, SayWhenTheStartupOptionCannotBeStoredOnAFullDisk)
{
    // Mounted on the data directory before the app starts, so that what the app stores there lands
    // on the small disk.
    SmallDisk disk(1 << 20, dataDir.path());
    if (!disk.isMounted())
        GTEST_SKIP() << "Cannot mount a file system here";
    startUp();
    // Filled after the start, so that starting up still finds room to write and the shortage meets
    // the later changes.
    disk.fill();
    choose({Key::M, Key::Digit6, Key::Digit3});
    EXPECT_FALSE(popUp<AlertDialog>());
    choose({Key::M, Key::M});
    press({Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Left});
    press(Key::Escape);
    pass(1s);
    const AlertDialog *box = popUp<AlertDialog>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(qtTrId("store.notSaved.full"))) << box->text();
    // The running app goes on with the new option although the disk still holds the old one, which
    // the next check reads.
    EXPECT_EQ(menu().core().userSettings.load<SettingsModel>().startupOption,
              STARTUP_SHOW_CHANNELS);
    EXPECT_EQ(storedSettings().startupOption, STARTUP_SHOW_NONE);
}

TEST_F(ControlMenus, FitEveryPageInRussianInBothThemes)
{
    // The first pair is spelled out because the list takes its element type from it; the second
    // can then do with braces.
    for (const auto &[style, theme] :
         {std::pair(GUI_STYLE_STB, COLOR_THEME_DARK), {GUI_STYLE_WEB, COLOR_THEME_LIGHT}}) {
        SCOPED_TRACE(style);
        // The app of the round before has to be gone before the settings change, since the next
        // launch must read them afresh.
        app.reset();
        storeSettings([theme = theme](SettingsModel &settings) {
            settings.colorTheme = theme;
            settings.languageID = LANGUAGE_RU;
            settings.startupOption = STARTUP_SHOW_NONE;
        });
        rememberLogin(style, devserver::kAdministrator);
        stage.resize(1280, 720);
        launch(style == GUI_STYLE_WEB ? "https://tv.example/" : "");
        ASSERT_TRUE(reachLoaded());
        // The number needs two digits, 10 to 99: 24 is typed as 2 and 4, whereas 3 would become 0
        // and 3, the keys for channel group 3.
        const int number =
            menu().ctrlChannels().getChannelButton(devserver::kTwoLanguageChannel).shortcutNumber;
        command({digitKey(number / 10), digitKey(number % 10)});
        ASSERT_TRUE(reachPlaying(devserver::kTwoLanguageChannel));

        // The main menu, then play control, aspect, language, guide control and the others.
        for (const Key page :
             {Key::None, Key::Digit1, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit0}) {
            choose({Key::M});
            if (page != Key::None)
                choose({page});
            const ControlMenu *window = await<ControlMenu>();
            ASSERT_TRUE(window);
            pass(500ms);
            // The search goes through the whole tree below the window, so nested widgets are
            // measured too. A widget that wants more width than it got, say 210 in 200, would cut
            // its text.
            for (const QWidget *widget : window->findChildren<QWidget *>()) {
                if (widget->isVisible())
                    EXPECT_LE(widget->sizeHint().width(), widget->width())
                        << qPrintable(focusedCaption()) << widget->metaObject()->className();
            }
            screenshot(u"app-menu-ru-%1-%2"_s.arg(theme).arg(keyCode(page)));
            // M closes the menu from a subpage as well. The window must be gone before the next
            // round, whose M would otherwise close it instead of opening a new one.
            choose({Key::M});
            ASSERT_TRUE(reach([this] { return !popUp<ControlMenu>(); }));
        }
    }
}

TEST_F(ControlMenus, DimDisabledItemsYetKeepThemLegibleInBothThemes)
{
    for (const auto &[style, theme] :
         {std::pair(GUI_STYLE_STB, COLOR_THEME_DARK), {GUI_STYLE_WEB, COLOR_THEME_LIGHT}}) {
        SCOPED_TRACE(theme);
        app.reset();
        storeSettings([theme = theme](SettingsModel &settings) {
            settings.colorTheme = theme;
            settings.startupOption = STARTUP_SHOW_NONE;
        });
        rememberLogin(style);
        stage.resize(1280, 720);
        launch(style == GUI_STYLE_WEB ? "https://tv.example/" : "");
        ASSERT_TRUE(reachLoaded());

        // With nothing playing, the guide, the audio language and the bookmark are disabled.
        choose({Key::M});
        const ControlMenu *window = await<ControlMenu>();
        ASSERT_TRUE(window);
        pass(500ms);
        const QImage picture = Downscale::picture(&stage).toImage();
        // Falls to the lowest contrast among the enabled items, while the next variable rises to
        // the highest among the disabled ones.
        double dimmest = 21;
        double brightestDisabled = 1;
        int disabled = 0;
        for (const TwoLabelButton *item : window->items()) {
            // Leaves out highlighted items, so that plain enabled items are compared with plain
            // disabled ones.
            if (item->isChecked() || item->hasFocus())
                continue;
            const QRect area(item->mapTo(&stage, QPoint()), item->size());
            // Two pixels are cut from each side to keep the item's edge out of the measurement: an
            // item of 200 by 40 is measured on 196 by 36.
            const double measured =
                textContrast(picture, pixelsOf(picture, area.adjusted(2, 2, -2, -2)));
            if (item->isEnabled()) {
                dimmest = std::min(dimmest, measured);
            } else {
                ++disabled;
                brightestDisabled = std::max(brightestDisabled, measured);
                EXPECT_GE(measured, 3) << qPrintable(item->text());
            }
        }
        // Guards the checks in the loop, which would pass unnoticed if no disabled item had been
        // measured.
        EXPECT_GE(disabled, 3);
        // Compares the worst enabled item with the best disabled one: if a disabled item reaches
        // 4, every enabled one measured must exceed 8.
        EXPECT_GT(dimmest, 2 * brightestDisabled);
        screenshot(u"app-menu-disabled-%1"_s.arg(theme));
    }
}

TEST_F(ControlMenus, OpenOnceAndCloseByABackThatReachesTheStage)
{
    startUp();
    // Two commands come without a pause between them and a third when the menu has been up for
    // half a second; none may add a window.
    give(UserCommand::ControlMenu);
    give(UserCommand::ControlMenu);
    pass(500ms);
    give(UserCommand::ControlMenu);
    pass(500ms);
    // Counts hidden windows as well, so a second menu would be found even if it did not show.
    EXPECT_EQ(stage.findChildren<ControlMenu *>().size(), 1);
    EXPECT_EQ(popUp<ControlMenu>()->items().size(), 11);

    // Sent to the stage itself rather than to a widget of the menu, and as a release without a
    // press.
    Keys::send(&stage, KeyEvent::Up, Key::Back);
    pass(700ms);
    EXPECT_FALSE(menu().menuContext().isVisible());
    EXPECT_FALSE(app->core().busy.splash());
}

TEST_F(ControlMenus, HandASpinnersValueToItsAction)
{
    startUp();
    MenuContext &context = menu().menuContext();
    const SignalLog chosen(&context, &MenuContext::commandChosen);
    ControlMenu *window = ControlMenu::get(stage.popUps(), &context);
    // The action's second argument is the spinner's value, which starts from the stored counter.
    window->addMenuItemSpinner({"Back", [&](int, int minutes) { context.jumpBackCustom(minutes); }},
                               "menu.minute", context.jumpBackCustomCounter());
    window->addMenuItem({"cmenu.closeMenu"});
    window->showMenu();
    command({Key::Right, Key::Right, Key::Left, Key::Enter});
    EXPECT_EQ(storedSettings().jumpBackCustomCounter, 11);
    ASSERT_EQ(chosen.count(), 1);
    // Two steps right and one left end one step above the start, at 11. The counter is stored as
    // 11, but the command carries -11 because the jump goes back.
    EXPECT_EQ(chosen.last(), (CommandCall{UserCommand::JumpCustom, -11}));
}

} // namespace
} // namespace orvelin::test
