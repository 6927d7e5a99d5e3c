/*
 * Drives the list with ten tiles to a row through keys, clicks and taps, then checks its reports,
 * selection and geometry. The fixture's openList loads the line-up, shows the list and gathers its
 * signals in chosen, refused and closeRequests. A choice is reported 300 ms after the press or
 * click, so the clock must be advanced before chosen is read. Tiles count from 0 and ids from 1:
 * tile 12 is channel 13 until something is moved.
 */
#include "channels/ChannelListHiRes.h"

#include "ChannelScreenTest.h"
#include "channels/lists/ChannelList_Channels.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Keys.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SetTopBoxList = ChannelScreenTest;

TEST_F(SetTopBoxList, EnterChoosesTheChannelSteppedToOnceNoSecondPressFollows)
{
    auto *list = openList<ChannelListHiRes>(1);
    // Down adds a row of ten and each Right adds one, so tile 0 leads to tile 12. Channel 13 has
    // the number 22, hence group 2 and place 2 in the choice.
    press({Key::Down, Key::Right, Key::Right, Key::Enter});
    EXPECT_EQ(list->tiles()->selectedIndex(), 12);
    screenshot(u"list-stb"_s);
    clock.advance(299ms);
    EXPECT_THAT(chosen, IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(chosen, ElementsAre(Choice{2, 2, 13}));
}

TEST_F(SetTopBoxList, TypedNumbersChooseOrRefuseAndNeverReachTheApplication)
{
    openList<ChannelListHiRes>(1);
    int leaked = 0;
    Keys::onUp(&stage, &model, [&](KeyEvent &) { ++leaked; });

    // 025 counts as 25, which is channel 16 (25 - 9), while 42 is the inactive channel 33 and is
    // refused. 99 would be channel 90, past the end of the line-up, and yields neither.
    for (const QString &digits : {u"025"_s, u"99"_s, u"42"_s, u"123"_s, u"3"_s, u"205"_s}) {
        type(digits);
        clock.advance(2s);
    }
    EXPECT_THAT(chosen,
                ElementsAre(Choice{2, 5, 16}, Choice{1, 2, 3}, Choice{2, 0, 11}, Choice{2, 5, 16}));
    EXPECT_THAT(refused, ElementsAre(33));
    EXPECT_EQ(leaked, 0);
}

TEST_F(SetTopBoxList, ATouchTapSelectsTheTileTapped)
{
    expectTapsToSelectTheirTiles<ChannelListHiRes>();
}

TEST_F(SetTopBoxList, AClickOnAnInactiveChannelLeavesTheSelection)
{
    auto *list = openList<ChannelListHiRes>(2);
    clickTile(list, 33);
    clock.advance(300ms);
    EXPECT_THAT(refused, ElementsAre(34));
    EXPECT_EQ(list->tiles()->selectedIndex(), 1);

    clickTile(list, 4);
    clock.advance(300ms);
    EXPECT_THAT(chosen, ElementsAre(Choice{1, 4, 5}));
}

TEST_F(SetTopBoxList, EachGesturePicksAChannelThatThenGoesBeforeItsTarget)
{
    auto *list = openList<ChannelListHiRes>(3);
    // Two quick Enters pick up channel 3, two steps left reach channel 1, and the next Enter drops
    // 3 before it.
    press({Key::Enter, Key::Enter, Key::Left, Key::Left});
    EXPECT_TRUE(list->isInEditMode());
    screenshot(u"list-stb-edit"_s);
    press(Key::Enter);
    clock.advance(500ms);
    EXPECT_THAT(firstIDs(4), ElementsAre(3, 1, 2, 4));
    EXPECT_FALSE(list->isInEditMode());
    EXPECT_FALSE(core().busy.splash());

    // A held Enter picks up as well. From 3,1,2,4 two steps right reach channel 2, so 3 lands
    // between 1 and 2.
    keyDown(Key::Enter);
    keyDown(Key::Enter, true);
    keyDown(Key::Enter, true);
    keyUp(Key::Enter);
    press({Key::Right, Key::Right, Key::Enter});
    clock.advance(500ms);
    EXPECT_THAT(firstIDs(4), ElementsAre(1, 3, 2, 4));

    clickTile(list, 3);
    clickTile(list, 3);
    clickTile(list, 0);
    clock.advance(800ms);
    EXPECT_THAT(firstIDs(4), ElementsAre(4, 1, 3, 2));
    EXPECT_EQ(list->tiles()->selectedIndex(), 0);
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(SetTopBoxList, BackClosesAtOnceAndReturnsToThePlayingChannel)
{
    auto *list = openList<ChannelListHiRes>(1);
    list->showForm(7);
    // Enter leaves a choice of channel 17 waiting for its delay. Back must drop it, which the wait
    // of a second and the empty chosen prove.
    press({Key::Down, Key::Enter});
    keyDown(Key::Back);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(selectedID(), 7);
    clock.advance(1s);
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(SetTopBoxList, ShowsWithoutASelectionAndReportsItsFirstShowing)
{
    load();
    auto *list = open(new ChannelListHiRes(core(), model, playerSettings(), user));
    // The logs have to exist before the first showForm, so this test cannot use openList, which
    // shows the list itself.
    const SignalLog created(list, &ChannelListScreen::onListCreationComplete);
    const SignalLog loaded(list, &ChannelListScreen::channelListLoadedEvent);
    list->showForm();
    list->showForm();
    clock.advance(1s);
    EXPECT_EQ(Effects::opacity(list), 1);
    EXPECT_EQ(list->tiles()->selectedIndex(), -1);
    EXPECT_EQ(std::pair(created.count(), loaded.count()), std::pair(1LL, 1LL));

    press(Key::Right);
    EXPECT_EQ(selectedID(), 1);
}

TEST_F(SetTopBoxList, OpensAroundTheSelectionAndScrollsByRows)
{
    serveLineUp(184, 184);
    auto *list = openList<ChannelListHiRes>(1);
    EXPECT_EQ(list->size(), QSize(676, 534));
    // Eight rows fit. Channel 175 is in row 17 counted from 0, but 19 rows end the scrolling at 19
    // - 8 = 11. Channel 65 comes last because the key presses below start from it.
    for (const auto &[channelID, rowsAbove] : {std::pair(25, 0), {175, 11}, {65, 3}}) {
        list->showForm(channelID);
        EXPECT_EQ(list->tiles()->verticalScrollPosition(), rowsAbove * 62) << channelID;
    }
    // Four steps take row 6 to row 10, the last one visible below row 3; only the fifth has to
    // scroll.
    press(Key::Down, 4);
    EXPECT_EQ(list->tiles()->verticalScrollPosition(), 3 * 62);
    press(Key::Down);
    EXPECT_EQ(list->tiles()->verticalScrollPosition(), 4 * 62);
    screenshot(u"list-stb-184"_s);
}

TEST_F(SetTopBoxList, ASmallSubscriptionOpensMinimizedEveryTime)
{
    serveLineUp(85, 18);
    auto *list = openList<ChannelListHiRes>(1);
    EXPECT_EQ(list->size(), QSize(656, 172));
    screenshot(u"list-stb-minimized"_s);
    click(list->btnExpandList());
    EXPECT_EQ(list->geometry(), QRect(142, 3, 676, 534));
    EXPECT_FALSE(list->btnExpandList()->isVisible());
    // Expanding lasts until the next showForm, which starts from the small size again.
    list->showForm();
    EXPECT_EQ(list->height(), 172);

    user.setAsRegistered();
    list->showForm();
    EXPECT_EQ(list->height(), 534);
}

TEST_F(SetTopBoxList, BlinksFromWhiteButNotWhileEditing)
{
    auto *list = openList<ChannelListHiRes>(1);
    const auto *renderer = list->findChild<ChannelList_Channels *>();
    press(Key::Right);
    EXPECT_TRUE(renderer->isWhite());
    clock.advance(400ms);
    EXPECT_FALSE(renderer->isWhite());
    screenshot(u"list-stb-dark-phase"_s);
    // Two Enters start editing; the same 400 ms that brought the dark phase above now leave the
    // tiles white.
    press(Key::Enter, 2);
    clock.advance(400ms);
    EXPECT_TRUE(renderer->isWhite());
}

} // namespace
} // namespace orvelin::test
