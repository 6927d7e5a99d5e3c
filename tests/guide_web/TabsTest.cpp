/*
 * Drives the guide's tabs through clicks, keys and direct calls on `epg`, and checks the grid, the
 * focus, the next item to play and the calls that reach the service. start() comes before the
 * first use of `epg` or the grid, and whatever the service is to hold from the outset, such as a
 * bookmark, is added ahead of it. A search or a tab that is filled by the service is followed by a
 * wait for its rows before the grid is read. Rows are copied before a step that may replace them,
 * so that later checks compare with what was clicked.
 */
#include "PanelTest.h"
#include "controls/CheckBox.h"
#include "controls/VirtualKeyboard.h"
#include "core/AlertDialog.h"
#include "support/remote/Remote.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Tabs = PanelTest;

// The backslash typed into the field is a tab key, not text: it moves on to TAB_BKM and leaves the
// field empty. From there Left goes back to the field's tab, and two steps right pass TAB_BKM and
// come round to TAB_EPG, where the grid takes the focus.
TEST_F(Tabs, TheKeysWalkThroughThemAndPastTheEndsLiesTheGuide)
{
    start();
    epg->showNextTab(true);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_EPG);
    epg->selectNextNavigatorTab();
    press(Key::Right, 2);
    EXPECT_EQ(Focus::current(), &shown<TextInput>());
    type(u"\\"_s);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_BKM);
    press(Key::Left);
    EXPECT_EQ(shown<TextInput>().text(), QString());
    press(Key::Right, 2);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_EPG);
    EXPECT_EQ(Focus::current(), &grid());
}

TEST_F(Tabs, TheSearchIconFindsTheProgrammeAndAHitPlays)
{
    start();
    // Copied now, as the search fills the grid with other rows, and the one selected there must
    // still be this programme.
    const GuideRow row = grid().rows().at(2);
    clickCell(2, 3);
    // The search text is the title's first 20 characters without blanks at either end. The last
    // argument is 0 while the check box is off and 1 once it is clicked.
    EXPECT_EQ(service.waitForCall(u"searchEPG"_s),
              (ValueList{devserver::kSubscriber, row.title.left(20).trimmed(), 0}));
    waitForRows();
    ASSERT_TRUE(grid().selectedRow());
    EXPECT_EQ(grid().selectedRow()->itemID, row.itemID);

    click(&shown<CheckBox>());
    // The icon's search was the first call, so the box's own is the second.
    EXPECT_EQ(service.waitForCall(u"searchEPG"_s, 2).last(), Value(1));
    waitForRows();
    press({Key::Down, Key::Down, Key::Down});
    // Read before Enter, because playing a hit goes back to TAB_EPG. The three Downs from the
    // check box are expected to end on row 1.
    const GuideRow hit = grid().rows().at(1);
    press(Key::Enter);
    EXPECT_EQ(nextPlay().itemID, hit.itemID);
    EXPECT_EQ(epg->getClickType(), MISCPARS_CLICKTYPE_SEARCH);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_EPG);
}

TEST_F(Tabs, ASearchNeedsTextSurvivesAFaultAndRefusesAnInactiveChannel)
{
    start();
    const QString title = grid().rows().at(2).title;
    // Two blanks are no search text: the Enter after them must send nothing, which the count of
    // one call below shows, as that one is the search that fails.
    epg->searchForCurrItem();
    type(u"  "_s);
    press(Key::Enter);
    shown<TextInput>().setText(title);
    service.gateway.fail(u"searchEPG"_s);
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError") + " #4"_L1);
    EXPECT_EQ(calls("searchEPG"), 1);

    service.gateway.heal();
    // The hits now claim to be on a channel that is not subscribed to, so a click on one is
    // refused with a box and the selected channel stays as it was.
    service.gateway.overrideFields(u"searchEPG"_s,
                                   {{u"CHANNEL_ID"_s, devserver::kInactiveChannel}});
    // Nothing is typed again: the field has kept both its text and the focus through the fault and
    // its box.
    press(Key::Enter);
    waitForRows();
    clickCell(0);
    EXPECT_EQ(dismissBox(), qtTrId("channels.notSubscribed"));
    EXPECT_EQ(epg->selectedChannelID(), devserver::kPlainChannel);
}

TEST_F(Tabs, InFullScreenTheSearchIsTypedOnScreen)
{
    start();
    epg->commonSearchTab();
    type(u"news"_s);
    TextInput &field = shown<TextInput>();
    // The signal is emitted by hand, so the field reacts without a window that changes. It is
    // disabled in full screen and gets its text back untouched afterwards.
    emit stage.fullScreenChanged(true);
    EXPECT_FALSE(field.isEnabled());
    emit stage.fullScreenChanged(false);
    EXPECT_EQ(field.text(), u"news"_s);

    emit stage.fullScreenChanged(true);
    press(Key::Enter);
    ASSERT_TRUE(popUp<VirtualKeyboard>());
    typeOnScreen(u"a"_s);
    // The on-screen keyboard starts afresh: the field holds "a", not "newsa".
    EXPECT_EQ(field.text(), u"a"_s);
}

TEST_F(Tabs, NowOnFiltersAndPlaysLiveWithoutLeavingItsTab)
{
    start();
    epg->showNowOn();
    waitForRows();
    const QList<GuideRow> all = grid().rows();
    // A click in column 0 selects nothing to play, unlike the click on the same row that follows
    // it.
    clickCell(1, 0);
    EXPECT_FALSE(preparing);
    clickCell(1);
    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.channelID, all.at(1).channelID);
    EXPECT_TRUE(item.requestLive_);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_NOW_ON);
    EXPECT_TRUE(grid().lookOf(1).playing);

    press(Key::Up);
    ASSERT_EQ(Focus::current(), &shown<TextInput>());
    // Without its first letter and in capitals, the title still finds its row, so the filter looks
    // inside titles and ignores case: "News" would be sought as "EWS".
    shown<TextInput>().editText(all.at(2).title.mid(1).toUpper());
    ASSERT_FALSE(grid().rows().isEmpty());
    EXPECT_LT(grid().rows().size(), all.size());

    // To the refresh button, whose answer clears the filter and finds what is playing.
    press({Key::Home, Key::Left, Key::Enter});
    ASSERT_TRUE(waitFor([&] { return grid().rows().size() == all.size(); }));
    // Row 1 is the one that was set playing above, so the selection has found it again in the full
    // list.
    EXPECT_EQ(grid().selectedIndex(), 1);
    EXPECT_EQ(Focus::current(), &grid());
}

TEST_F(Tabs, ALastViewedRowPlaysAgainWithItsEncoderTask)
{
    start();
    clickCell(2);
    const PlayingItemVO first = nextPlay();
    ASSERT_TRUE(clock.advanceUntil([&] { return rig->player.mediaPlayer.streamTime() > 25; }));
    // These rows are expected at once, without the wait that a search or the bookmarks need.
    epg->showLastViewedItems();
    ASSERT_FALSE(grid().rows().isEmpty());
    press({Key::Down, Key::Enter});
    const PlayingItemVO again = nextPlay();
    EXPECT_EQ(again.itemID, first.itemID);
    EXPECT_EQ(again.encTaskID, first.encTaskID);
    EXPECT_EQ(epg->getClickType(), MISCPARS_CLICKTYPE_LAST_ITEM);
}

TEST_F(Tabs, ABookmarkAppearsOnlyWhenConfirmedAndGoesOnlyOnYes)
{
    addBookmark(3, 9000);
    start();
    clickCell(2);
    const PlayingItemVO item = nextPlay();
    // The fraction of the position is dropped, not rounded: 40.6 past baseStartPos is sent as 40,
    // and the bookmark later plays with an offset of 40.
    const BookmarkRequest request{
        item.baseStartPos + 40.6, u"Goal"_s, true, u"expired@example.com"_s, {}, {}, u""_s};
    epg->bookmarksTab();
    waitForRows();

    // The service answers but refuses, so the request goes out in full and yet the grid keeps its
    // single row. The same request then adds a second row once the answers are restored.
    service.gateway.overrideFields(u"saveBookmark"_s, {{u"RESULT_ID"_s, -1}});
    epg->saveBookmark(request);
    dismissBox();
    EXPECT_EQ(service.waitForCall(u"saveBookmark"_s), (ValueList{devserver::kSubscriber,
                                                                 item.channelID,
                                                                 kToday,
                                                                 item.baseStartPos + 40,
                                                                 item.encTaskID,
                                                                 "Goal",
                                                                 1,
                                                                 "expired@example.com",
                                                                 {},
                                                                 {},
                                                                 ""}));
    EXPECT_EQ(grid().rows().size(), 1);
    service.gateway.restoreAnswers();
    epg->saveBookmark(request);
    ASSERT_TRUE(waitFor([&] { return grid().rows().size() == 2; }));

    // The new bookmark stands first, above the one that was there from the start.
    clickCell(0);
    EXPECT_EQ(nextPlay().bmOffset, 40);
    EXPECT_EQ(epg->getClickType(), MISCPARS_CLICKTYPE_BOOKMARK);
    epg->bookmarksTab();
    // Taken while the row still exists, to compare with the id that the deletion sends.
    const int id = grid().rows().first().bookmarkID.value_or(0);
    clickCell(0, 4);
    click(popUp<AlertDialog>()->button(AlertDialog::NO));
    EXPECT_EQ(grid().rows().size(), 2);
    press(Key::Delete);
    // The row is looked for before the call is, so it has to leave the grid by the time the click
    // returns.
    click(popUp<AlertDialog>()->button(AlertDialog::YES));
    EXPECT_EQ(grid().rows().size(), 1);
    EXPECT_EQ(service.waitForCall(u"delBookmark"_s), ValueList{id});
    // One fetch serves both visits to the tab, the saving and the deletion, as the list is kept up
    // to date in place.
    EXPECT_EQ(calls("getBookmarks"), 1);
}

// A failed fetch must not count as a loaded list: coming back to the tab has to send a new
// request, since the first one brought no rows.
TEST_F(Tabs, BookmarksAreAskedForAgainAfterAFault)
{
    addBookmark(3, 9000);
    start();
    service.gateway.fail(u"getBookmarks"_s);
    epg->bookmarksTab();
    dismissBox();
    service.gateway.heal();
    epg->showNextTab();
    epg->bookmarksTab();
    waitForRows();
}

} // namespace
} // namespace orvelin::test
