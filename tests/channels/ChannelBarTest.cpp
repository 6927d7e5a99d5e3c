/*
 * Tests the channel bar by itself on a test clock, recording the first and second clicks it
 * reports as short strings such as "first 3". After reporting a click the bar waits for
 * channelEventProcessed(); the fixture's answered() plays that part and hands back what was
 * recorded. start() must run before a test uses the bar, and it keeps the clicks of the start-up
 * apart from those of the test. The later tests cover the bar's shape under several themes and
 * runtimes, and the logo delegate used in table cells.
 */
#include "ChannelScreenTest.h"
#include "channels/ChannelLogoRenderer.h"
#include "channels/Channels.h"
#include "channels/bar/BarSection.h"
#include "channels/bar/ChannelGroupsComboBox.h"
#include "channels/bar/ChannelPage.h"
#include "controls/DropDownList.h"
#include "controls/LogoButton.h"
#include "controls/PictureButtons.h"
#include "core/JexToolTip.h"

#include <QTableWidget>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChannelBar : public ChannelScreenTest
{
protected:
    // Brings the bar up in the order it needs: connect, set parameters, wait for initialization,
    // fade in, select a channel, wait until ready. The clicks made on the way end up in startUp,
    // so a test begins with an empty list.
    void start(int channelID = 1)
    {
        bar = open(new Channels(core(), model, playerSettings(), user), Modality::Modeless);
        bar->move(stage.width() - bar->width(), 0);
        // An event flagged as initial is recorded as "initial" whichever of the two signals
        // carried it.
        const auto note = [this](const std::string &kind) {
            return [this, kind](const JexEvent &event) {
                clicks.push_back((event.initial ? "initial " : kind)
                                 + std::to_string(event.channelID));
            };
        };
        QObject::connect(bar, &Channels::firstClickEvent, note("first "));
        QObject::connect(bar, &Channels::secondClickEvent, note("second "));

        // Both logs exist before setParams(), so neither signal can be missed.
        const SignalLog initialized(bar, &Channels::channelsInitializedEvent);
        const SignalLog ready(bar, &Channels::channelPanelReady);
        bar->setParams();
        ASSERT_TRUE(waitFor([&] { return initialized.count() == 1; }));
        core().busy.hideGlobalSplash();
        bar->playReadyFade();
        bar->selectChannelOnStartup(channelID);
        ASSERT_TRUE(clock.advanceUntil([&] { return ready.count() == 1; }));
        startUp = answered();
    }

    /// Answers until the bar has nothing more to say, and returns the clicks since the last time.
    std::vector<std::string> answered()
    {
        // Answers as long as the previous answer brought new clicks. With one click recorded, 0
        // differs from 1, so the bar is answered; if that releases a second, 1 differs from 2 and
        // it is answered again; then 2 equals 2 and the loop ends. With no clicks, no answer is
        // sent.
        for (size_t seen = 0; std::exchange(seen, clicks.size()) != clicks.size();)
            bar->channelEventProcessed();
        clock.advance(200ms);
        return std::exchange(clicks, {});
    }

    // Places count from 0 within the group on show, so in the first group place 2 is channel 3.
    LogoButton *logo(int place) const { return bar->findChild<ChannelPage *>()->buttons()[place]; }

    Channels *bar = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> startUp;
};

TEST_F(ChannelBar, StartsOnTheFirstActiveChannelInPlaceOfAnInactiveOne)
{
    start(devserver::kInactiveChannel);
    EXPECT_THAT(startUp, ElementsAre("initial 1"));
    EXPECT_EQ(bar->shownGroup(), 1);
    EXPECT_FALSE(bar->canCloseForm());
}

TEST_F(ChannelBar, ClicksWhileWaitingLeaveOneReplay)
{
    start();
    // These are channels 3, 5, 6 and 7. The first is reported and the bar starts waiting; the
    // other three clicks together leave a single second click, on channel 3 and not on the ones
    // clicked later.
    for (const int place : {2, 4, 5, 6})
        click(logo(place));
    EXPECT_THAT(clicks, ElementsAre("first 3"));
    EXPECT_THAT(answered(), ElementsAre("first 3", "second 3"));

    doubleClick(logo(1));
    EXPECT_THAT(answered(), ElementsAre("first 2", "second 2"));

    // With one-click start on, a single click gives the same pair as a double click.
    playerSettings().oneClickChannelStart = true;
    click(logo(0));
    EXPECT_THAT(answered(), ElementsAre("first 1", "second 1"));
}

TEST_F(ChannelBar, AnInactiveChannelIsOnlyReported)
{
    start(31);
    const SignalLog disabled(bar, &Channels::disabledChannelClicked);
    click(logo(1));
    // An unknown ID is dropped without a report, so the count below stays at 1 for channel 32.
    bar->clickChannel_(999);
    ASSERT_EQ(disabled.count(), 1);
    EXPECT_EQ(disabled.last().channelID, 32);
    EXPECT_EQ(model.getChannelIDfromShortcut(41), -1);
    // Channel 31 is already selected, so clicking the current channel counts as its second click.
    bar->clickCurrentChannel_();
    EXPECT_THAT(clicks, ElementsAre("second 31"));
}

TEST_F(ChannelBar, ADigitPairStartsEvenTheSelectedChannelOnce)
{
    start(15);
    // Group 2 begins at channel 11, so place 4 is channel 15, which is already selected. The two
    // calls stand for the two digits and must yield one first and one second click, not two
    // starts.
    bar->clickSelectedGroupChannel(4, true);
    bar->clickSelectedGroupChannel(4, false);
    EXPECT_THAT(answered(), ElementsAre("first 15", "second 15"));

    // A preview, then a place beyond the end of the last group.
    bar->clickSelectedGroupChannel(3);
    EXPECT_THAT(answered(), ElementsAre("first 11"));
    // There are four groups, so a fifth is refused and the group on show stays.
    EXPECT_FALSE(bar->setChanGroup(5));
    EXPECT_TRUE(bar->setChanGroup(4));
    bar->clickSelectedGroupChannel(5);
    EXPECT_THAT(answered(), IsEmpty());
}

TEST_F(ChannelBar, ABurstOfStepsPassesPreviewsAndEndsInOneClick)
{
    start(12);
    // Each step restarts a wait of 300 ms. The steps come at 0, 299 and 598 ms, so at 897 ms
    // nothing has been clicked, and the one click follows at 898. The selection moves at once:
    // from 12 it reaches 16 in three steps, so one channel in between is passed over.
    for (int i = 0; i < 3; ++i) {
        bar->clickNextChannel();
        clock.advance(299ms);
    }
    EXPECT_EQ(selectedID(), 16);
    EXPECT_THAT(clicks, IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(answered(), ElementsAre("first 16"));

    bar->selectChannel_(1);
    // Stepping back from the first channel wraps round to the end. It lands on 31 because 32 is
    // inactive, and the bar turns to group 4.
    bar->clickNextChannel(true);
    EXPECT_EQ(std::pair(selectedID(), bar->shownGroup()), std::pair(31, 4));
}

TEST_F(ChannelBar, AStepThatEndsWhileWaitingCancelsTheReplay)
{
    start();
    for (const bool oneClick : {false, true}) {
        playerSettings().oneClickChannelStart = oneClick;
        bar->clickChannel_(5);
        // Held back, as the first click on 5 is still unanswered. The step to 6 then ends during
        // the wait, so "second 5" never comes. With one-click start on, the step's own click on 6
        // is reported after the answer.
        bar->clickChannel_(5);
        bar->clickNextChannel();
        clock.advance(300ms);
        EXPECT_EQ(answered(), (oneClick ? std::vector<std::string>{"first 5", "first 6"}
                                        : std::vector<std::string>{"first 5"}));
    }
}

TEST_F(ChannelBar, ANewOrderDropsAPendingStepAndShowsWhereTheSelectionWent)
{
    start();
    // Selects channel 2 and leaves its click pending, which the new order below must discard.
    bar->clickNextChannel();
    // Channel 2 now stands just before 25. With 2 gone from the front, 24 moves up to position 23
    // and 2 takes position 24, which is place 3 of the third group (index 2). The next step
    // therefore reaches 25.
    model.moveChannel(2, 25);
    emit model.recreateChannelButtons();
    clock.advance(1s);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(bar->ddlGroups()->selectedIndex(), 2);
    EXPECT_EQ(logo(3)->channel().channelID, 2);
    bar->clickNextChannel();
    EXPECT_EQ(selectedID(), 25);
}

TEST_F(ChannelBar, GroupStepsClickWithoutWaitingAndWrapWithinTwentyGroups)
{
    // At ten channels a group, 215 would need 22 groups, but the bar stops at 20. The line-up has
    // to be served before start(), which loads it.
    serveLineUp(215, 215);
    start();
    EXPECT_EQ(bar->ddlGroups()->groupCount(), 20);
    // Back from group 1 wraps to group 20, whose first channel is 19 * 10 + 1 = 191. The next two
    // steps go on to groups 1 and 2. All three clicks are reported without an answer in between.
    bar->clickNextGroup_(true);
    bar->clickNextGroup_();
    bar->clickNextGroup_();
    EXPECT_THAT(answered(), ElementsAre("first 191", "first 1", "first 11"));

    // Channel 210 would be in group 21, which the bar does not have, so the group on show stays 2.
    bar->selectChannel_(210);
    EXPECT_EQ(bar->shownGroup(), 2);
}

TEST_F(ChannelBar, TheSelectorClicksItsGroupsFirstChannel)
{
    start();
    click(bar->ddlGroups());
    const auto *list = stage.findChild<DropDownList *>();
    // List rows count from 0, so row 2 is the third group, which begins with channel 21.
    click(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_THAT(answered(), ElementsAre("first 21"));
    EXPECT_EQ(logo(0)->channel().channelID, 21);
}

TEST_F(ChannelBar, NamesAChannelBeneathTheBarForFiveSeconds)
{
    start();
    hover(logo(1));
    // A QPointer, since the tip may be deleted when its time is up. Deleted and hidden both count
    // as gone.
    const QPointer<Label> tip = stage.findChild<JexToolTip *>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), model.getChannelButton(2).channelName);
    // The tip lines up with the logo's left edge and sits at y 64, the height of the bar at the
    // top of the stage.
    EXPECT_EQ(tip->pos(), QPoint(logo(1)->mapTo(&stage, QPoint()).x(), 64));
    screenshot(u"bar"_s);
    clock.advance(5s);
    EXPECT_FALSE(tip && tip->isVisible());
}

TEST_F(ChannelBar, TakesItsShapeFromTheThemeAndTheRuntime)
{
    // One combination of runtime version and theme, with the bar size, settings section width and
    // menu button expected from it.
    struct Case
    {
        const char *runtime;
        int colorTheme;
        QSize size;
        int settingsWidth;
        bool hasMenu;
    };
    constexpr int kDark = GlobalConsts::COLOR_THEME_DARK;
    constexpr int kLight = GlobalConsts::COLOR_THEME_LIGHT;
    const Case cases[] = {
        {"LNX 32,0,0,0", kDark, {870, 64}, 136, true},
        {"LNX 10,1,0,0", kDark, {815, 64}, 85, false},
        {"LNX 32,0,0,0", kLight, {870, 62}, 139, true},
        // The light settings section is wider than the older runtimes' bar leaves room for.
        {"LNX 10,1,0,0", kLight, {870, 62}, 139, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.runtime << " theme " << c.colorTheme);
        PlayerSettingsVO settings(Capabilities{.version = QString::fromLatin1(c.runtime)});
        settings.GUIStyle = GlobalConsts::GUI_STYLE_WEB;
        settings.colorTheme = c.colorTheme;
        const std::unique_ptr<Channels> shaped(new Channels(core(), model, settings, user));
        EXPECT_EQ(shaped->size(), c.size);
        const QList<BarSection *> sections = shaped->findChildren<BarSection *>();
        ASSERT_EQ(sections.size(), 3);
        EXPECT_EQ(sections.last()->width(), c.settingsWidth);
        const QList<PictureButton *> buttons = shaped->findChildren<PictureButton *>();
        EXPECT_EQ(std::ranges::count_if(buttons,
                                        [](PictureButton *button) {
                                            // isHidden() is asked instead of isVisible() because
                                            // the bar is never shown here, and children of an
                                            // unshown widget do not count as visible.
                                            return dynamic_cast<MenuButton *>(button)
                                                   && !button->isHidden();
                                        }),
                  c.hasMenu ? 1 : 0);
    }
}

using LogoCell = ChannelScreenTest;

// The alias gives these tests a suite name of their own on the plain fixture, without the bar.
TEST_F(LogoCell, IsGreyForAnInactiveChannelAndStillNamesIt)
{
    load();
    QTableWidget *grid = open(new QTableWidget(2, 2));
    // The delegate serves column 0 alone, which leaves column 1 as the plain neighbour for the
    // tool tip check at the end.
    grid->setItemDelegateForColumn(0, new ChannelLogoRenderer(model, Qt::UserRole, grid));
    const QModelIndex active = grid->model()->index(0, 0);
    const QModelIndex inactive = grid->model()->index(1, 0);
    grid->model()->setData(active, 2, Qt::UserRole);
    grid->model()->setData(inactive, devserver::kInactiveChannel, Qt::UserRole);

    const auto colorfulness = [grid](const QModelIndex &index) {
        const QRect cell = grid->visualRect(index);
        // Samples a single pixel, 7 pixels in from the cell's left edge and at half its height.
        // Grey has a saturation near 0, so the active logo must come out more than twice as
        // saturated.
        const QImage image =
            grid->viewport()->grab({cell.x() + 7, cell.center().y(), 1, 1}).toImage();
        return image.pixelColor(0, 0).hsvSaturation();
    };
    EXPECT_GT(colorfulness(active), 2 * colorfulness(inactive));

    hover(grid->viewport(), grid->visualRect(inactive).center());
    EXPECT_EQ(grid->viewport()->toolTip(),
              model.getChannelButton(devserver::kInactiveChannel).channelName);
    // Moving on to a cell without a logo must clear the name left by the hover before.
    hover(grid->viewport(), grid->visualRect(inactive.siblingAtColumn(1)).center());
    EXPECT_TRUE(grid->viewport()->toolTip().isEmpty());
}

} // namespace
} // namespace orvelin::test
