/*
 * Checks the list whose highlight is its own and stays apart from the model's selection, along
 * with the ShortcutCursor that steps through shortcut numbers. Keys and clicks go in through the
 * fixture, and results come back through its signal records, the highlighted id and the model. Two
 * waits shape the tests: a choice is reported after 300 ms, and rows that are being built ignore
 * input until they have faded in. That is why openList lets a second pass before a test begins,
 * and why tests wait again after a move or a profile switch.
 */
#include "channels/ChannelList.h"

#include "ChannelScreenTest.h"
#include "channels/lists/ProfileViewer.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WebList = ChannelScreenTest;

TEST(WebListCursor, KeepsToItsColumnAndPassesOverGaps)
{
    // Single steps go to the neighbouring number and wrap, so 42 plus 1 gives 11. Steps of ten
    // hold the last digit: 33 less 10 passes the missing 23 and gives 13, and 20 less 10 has
    // nowhere to go. 38 plus 10 finds no 48 and ends on 42, the last number. 0 is not in the set
    // and stands for no position yet: forward gives the first number, back the last.
    const struct
    {
        int from, distance, to;
    } steps[] = {
        {11, -1, 42}, {42, 1, 11},  {22, 1, 24},  {13, -10, 13}, {13, 10, 13}, {33, -10, 13},
        {38, 10, 42}, {42, 10, 42}, {12, 10, 22}, {20, -10, 20}, {0, 10, 11},  {0, -1, 42},
    };
    ShortcutCursor cursor;
    cursor.setNumbers({11, 12, 13, 20, 22, 24, 33, 38, 42});
    for (const auto &[from, distance, to] : steps) {
        cursor.jumpTo(from);
        cursor.step(distance);
        EXPECT_EQ(cursor.number(), to) << from << " by " << distance;
    }
}

TEST_F(WebList, BrowsingSkipsPreviewsAndLeavesTheModelsSelection)
{
    auto *list = openList<ChannelList>(13);
    EXPECT_EQ(list->size(), QSize(630, 290));
    // Right passes the preview 14 and highlights 15, whose number 24 gives group 2 and place 4.
    // The model still has 13 selected, since browsing moves the highlight alone.
    press({Key::Right, Key::Enter});
    screenshot(u"list-web"_s);
    EXPECT_EQ(selectedID(), 13);
    clock.advance(300ms);
    EXPECT_THAT(chosen, ElementsAre(Choice{2, 4, 15}));
}

TEST_F(WebList, PreviewsAndInactiveChannelsRefuseClicksAndHaveNoNumber)
{
    auto *list = openList<ChannelList>(1);
    clickTile(list, 13);
    clickTile(list, 32);
    EXPECT_THAT(refused, ElementsAre(14, 33));

    // By the rule of id plus 9, 23 would be the preview 14 and 42 the inactive 33, so only 24
    // chooses a channel. The highlight stays on 1 even then.
    for (const QString &digits : {u"23"_s, u"42"_s, u"24"_s}) {
        type(digits);
        clock.advance(2s);
    }
    EXPECT_THAT(chosen, ElementsAre(Choice{2, 4, 15}));
    EXPECT_EQ(list->highlightedChannelID(), 1);
}

TEST_F(WebList, ATouchTapSelectsTheTileTapped)
{
    // The helper puts the selection back to tile 0 before each tap, so a tap that did nothing
    // would show up as 0.
    expectTapsToSelectTheirTiles<ChannelList>();
}

TEST_F(WebList, AMoveIsAnnouncedOnceAndTheRowsComeBackInTheNewOrder)
{
    auto *list = openList<ChannelList>(1);
    const SignalLog reordered(&model, &ControlChannels::recreateChannelButtons);
    // Two clicks on a tile pick up its channel, here 3. Until it is dropped the list must not be
    // closed.
    clickTile(list, 2);
    clickTile(list, 2);
    EXPECT_FALSE(list->canClose());
    press(Key::Left, 2);
    screenshot(u"list-web-edit"_s);
    press(Key::Enter);
    clock.advance(1s);

    EXPECT_THAT(firstIDs(3), ElementsAre(3, 1, 2));
    EXPECT_EQ(reordered.count(), 1);
    EXPECT_TRUE(list->canClose());
    EXPECT_FALSE(core().busy.splash());
    EXPECT_EQ(Effects::opacity(list->tiles()), 1);
    EXPECT_EQ(list->highlightedChannelID(), 3);

    // Tile 1 now holds channel 1. Group and place follow the position, so its choice reads 1, 1
    // instead of the 1, 0 it had as the first tile.
    clickTile(list, 1);
    clock.advance(300ms);
    EXPECT_THAT(chosen, ElementsAre(Choice{1, 1, 1}));
}

TEST_F(WebList, NeitherKeysNorThePointerActOnRowsThatAreNotShownYet)
{
    load();
    model.setSelectedChannelButton(model.getChannelButton(1));
    // openList would let a second pass and with it the phase to be tested, so the list is opened
    // and connected by hand.
    auto *list = open(new ChannelList(core(), model, playerSettings(), user));
    QObject::connect(list, &ChannelList::enabledChannelClicked, [this](const auto &event) {
        chosen.append({event.groupNdx, event.channelNdx, event.channelID});
    });
    list->showForm();
    settle();

    // As the list is first made, and while a move rebuilds it.
    for (const char *phase : {"made", "rebuilt"}) {
        SCOPED_TRACE(phase);
        clock.advance(100ms);
        // Makes sure that the rows really are still fading in; otherwise the ignored input below
        // would prove nothing.
        ASSERT_LT(Effects::opacity(list->tiles()), 1);
        const int highlighted = list->highlightedChannelID();
        press({Key::Right, Key::Down, Key::Enter});
        clickTile(list, 12);
        clock.advance(300ms);
        EXPECT_THAT(chosen, IsEmpty());
        EXPECT_EQ(list->highlightedChannelID(), highlighted);

        clock.advance(1s);
        EXPECT_EQ(Effects::opacity(list->tiles()), 1);
        press(Key::Right);
        EXPECT_NE(list->highlightedChannelID(), highlighted);
        // Picks the highlighted channel and puts it before the first one.
        press({Key::Enter, Key::Enter, Key::Left, Key::Enter});
    }
}

TEST_F(WebList, ACloseKeyCancelsAMoveAndOnlyThenCloses)
{
    auto *list = openList<ChannelList>(1);
    // The first Escape only ends the move that the two Enters began. Channel 1 stays selected and
    // no close is requested until the second Escape.
    press({Key::Right, Key::Enter, Key::Enter, Key::Right, Key::Escape});
    EXPECT_FALSE(list->isInEditMode());
    EXPECT_EQ(std::pair(closeRequests, selectedID()), std::pair(0, 1));
    press(Key::Escape);
    clock.advance(1s);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(model.channelsOrderChanged());
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(WebList, FollowsAProfileSwitchAndADroppedOrder)
{
    // Profiles are read during the load, so they have to be stored before openList.
    storedProfiles() = {{7, u"Sport"_s, u"3,2"_s}};
    auto *list = openList<ChannelList>(1);
    const auto firstShown = [list] { return list->tiles()->model()->index(0, 0).data(); };
    // The second Enter comes while the rows are rebuilt, and must do nothing.
    press({Key::Up, Key::Up, Key::Enter, Key::Enter});
    clock.advance(1s);
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_EQ(firstShown(), model.getChannelButton(3).channelName);
    // Had the second Enter counted, the list would be back at profile 0, as it is after the Enter
    // below.
    EXPECT_EQ(playerSettings().profileID, 7);
    EXPECT_EQ(list->highlightedChannelID(), 1);

    press(Key::Enter);
    clock.advance(1s);
    EXPECT_EQ(playerSettings().profileID, 0);

    // A move made directly in the model shows after showForm, whereas a dropped order reaches the
    // rows at once, without a new showing or a wait.
    model.moveChannel(5, 1);
    list->showForm();
    EXPECT_EQ(firstShown(), model.getChannelButton(5).channelName);
    model.cancelNewProfile();
    EXPECT_EQ(firstShown(), model.getChannelButton(1).channelName);
}

TEST_F(WebList, ShowsAndTakesKeysWithoutASelection)
{
    // With id 0 openList selects nothing. Enter then has nothing to choose, and Left wraps to 31,
    // the last channel before the inactive 32 to 35.
    auto *list = openList<ChannelList>(0);
    EXPECT_EQ(Effects::opacity(list), 1);
    press(Key::Enter);
    clock.advance(1s);
    EXPECT_THAT(chosen, IsEmpty());
    press(Key::Left);
    EXPECT_EQ(list->highlightedChannelID(), 31);
}

TEST_F(WebList, ALongListOpensNearTheSelection)
{
    serveLineUp(120, 120);
    auto *list = openList<ChannelList>(55);
    EXPECT_EQ(list->size(), QSize(630, 530));
    EXPECT_EQ(list->tiles()->verticalScrollPosition(), 122);
    // Five steps lead from channel 55 to 105, in the eleventh row. At 60 a row, 180 hides three
    // rows and leaves the fourth to the eleventh in view.
    press(Key::Down, 5);
    EXPECT_EQ(list->tiles()->verticalScrollPosition(), 180);
}

TEST_F(WebList, ASmallSubscriptionOpensMinimized)
{
    serveLineUp(184, 25);
    auto *list = openList<ChannelList>(1);
    EXPECT_EQ(list->size(), QSize(615, 230));
    click(list->btnExpandList());
    EXPECT_EQ(list->size(), QSize(629, 530));
    list->showForm();
    EXPECT_EQ(list->size(), QSize(615, 230));
}

TEST_F(WebList, ADemoUsersListEndsWithTheLastRowThatHeMayWatch)
{
    user.setAsDemo();
    serveLineUp(60, 25);
    auto *list = openList<ChannelList>(1);
    // The 25th channel is the last active one and sits in the third row, which is shown whole: 30
    // tiles, 26 to 30 being inactive.
    EXPECT_EQ(list->tiles()->count(), 30);
    EXPECT_EQ(list->size(), QSize(630, 230));
    EXPECT_EQ(list->tiles()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(list->btnExpandList()->isVisibleTo(list));

    // No new load happens here, so it is the list that cuts the rows, each time it is shown; the
    // model held all 60 throughout.
    user.setAsSubscribed();
    list->showForm();
    EXPECT_EQ(list->tiles()->count(), 60);
}

} // namespace
} // namespace orvelin::test
