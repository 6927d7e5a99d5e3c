/*
 * Drives the full-screen guide by keys and taps and checks the pages beside its programme list:
 * what is on now, search, bookmarks and history. The fixture plants schedules and can watch
 * programmes to fill the history; the tests then steer the guide, let the test clock run until
 * answers arrive, and compare the focused control, the list rows, the requests the service
 * received and the item that was played. Schedules, bookmarks and prepared answers have to be in
 * place before the step that fetches them.
 */
#include "ComboTest.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "guide/NowOnRow.h"
#include "notices/SendBookmark.h"
#include "platform/ui/Focus.h"
#include "player/BookmarkRequest.h"
#include "support/remote/Remote.h"

namespace orvelin::test {
namespace {

class SidePages : public ComboTest
{
protected:
    static constexpr auto kSearch = "searchEPG";

    // Counts back from 15 March 2024, so a daysAgo of 3 sets the schedule of 12 March. The title
    // goes on the second of two programmes, which gives a filter or search for its words a row to
    // find.
    void plant(int channel, int daysAgo, const QString &title)
    {
        service.state.guide.setSchedule(channel, QDate(2024, 3, 15).addDays(-daysAgo),
                                        {{u"Night"_s, 3600}, {title, 70000}});
    }
    TextInput *field(const char *name)
    {
        return guide().findChild<TextInput *>(QLatin1String(name));
    }
    /// Plays the first programme of the list on the left for a while, and comes back to the guide
    /// on the next channel, for the history to hold it.
    PlayingItemVO watchTheNextChannel()
    {
        press(Key::Home);
        const PlayingItemVO item = nextPlay();
        // GoogleTest's ASSERT macros return without a value, so a method that returns the item has
        // to use EXPECT. The limit of 120 seconds ends the wait if the stream does not get past
        // 20.
        EXPECT_TRUE(clock.advanceUntil([&] { return rig->player.mediaPlayer.streamTime() > 20; },
                                       120s, 100ms));
        reopen();
        press(Key::Left);
        step(Key::Down);
        press(Key::Right);
        return item;
    }
};

TEST_F(SidePages, FiltersNowOnAndStartsTheChannelLive)
{
    plant(7, 0, u"Big Zebra Hour"_s);
    start(3);
    nextPlay();
    reopen();
    step(Key::Right, 2);
    EXPECT_EQ(selected<NowOnRow>(form().grdNowOn).channelID, 3);
    const qsizetype all = rowsOf<NowOnRow>(form().grdNowOn).size();

    press({Key::Home, Key::Up});
    EXPECT_EQ(form().grdNowOn->frame(), GuideList::Frame::Inactive);
    // A backslash and a blank must filter nothing out, so the row count stays that of the whole
    // list.
    type(u"\\ "_s);
    EXPECT_EQ(rowsOf<NowOnRow>(form().grdNowOn).size(), all);
    press(Key::Enter);
    typeOnScreen(u"zebra"_s);
    pressOnScreen(KeyboardLayout::Execute);
    EXPECT_EQ(rowsOf<NowOnRow>(form().grdNowOn).size(), 1);

    press(Key::Right);
    EXPECT_EQ(focused(), "btnNowOnVKeyboard");
    press(Key::Down);
    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.channelID, 7);
    EXPECT_TRUE(item.requestLive_);

    reopen();
    EXPECT_EQ(focused(), "grdNowOn");
    // Two requests in all: filtering worked on the rows already loaded, and the reopened page
    // fetched them anew.
    EXPECT_EQ(calls("getNowOn"), 2);
    step(Key::Left);
    EXPECT_EQ(programme().itemID, item.itemID);
}

TEST_F(SidePages, SearchesFromTheOnScreenKeyboardAndPlaysAHit)
{
    plant(6, 3, u"Big Zebra Hour"_s);
    start();
    step(Key::Right, 3);
    press({Key::Up, Key::Enter});
    typeOnScreen(u"zebra"_s);
    pressOnScreen(KeyboardLayout::Execute);
    idle();
    // The last argument follows the check box cxIncldDescr: 0 here, and 1 in the second request,
    // which toggling the box sends without another Execute.
    EXPECT_EQ(service.waitForCall(kSearch), (ValueList{devserver::kSubscriber, "zebra", 0}));
    EXPECT_EQ(focused(), "grdSearch");

    press(Key::Up);
    press(Key::Right);
    EXPECT_EQ(focused(), "btnSearchKeyboard");
    press(Key::Right, 3);
    EXPECT_EQ(focused(), "cxIncldDescr");
    step(Key::Enter);
    EXPECT_EQ(service.waitForCall(kSearch, 2).last(), Value(1));
    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.title, "Big Zebra Hour");
    EXPECT_EQ(item.channelID, 6);
}

TEST_F(SidePages, TheEnterThatStartedASearchDoesNotOpenItsFirstHit)
{
    restart({.page = u"https://tv.example/"_s});
    plant(6, 3, u"Zebra"_s);
    start();
    guide().commonSearchTab();
    type(u" zebra "_s);
    // The key stays down while the answer comes in and is released when the hit is already listed.
    // That release must not count as an Enter on the row; allDataCollected() still being true
    // shows that it started no further loading.
    keyDown(Key::Enter);
    idle();
    keyUp(Key::Enter);
    EXPECT_EQ(rowsOf(form().grdSearch).size(), 1);
    EXPECT_TRUE(guide().allDataCollected());
}

TEST_F(SidePages, SearchesForThePlayingTitleAndRecoversFromAFault)
{
    plant(1, 0, u"A title of well over twenty letters"_s);
    start();
    guide().searchForCurrItem();
    EXPECT_TRUE(guide().allDataCollected()) << "Nothing plays, so nothing is sent";
    nextPlay([&] { guide().playLiveSelectedChannel(); });

    reopen();
    service.gateway.fail(kSearch);
    guide().searchForCurrItem();
    // The field is locked while the request is under way and must be usable again after a failure
    // too, hence the checks before and after the wait.
    EXPECT_FALSE(field("tiSearch")->isEnabled());
    idle();
    EXPECT_EQ(dismissBox(), "Connection error");
    // The title is cut to 20 characters: "A title of well over" is sent and " twenty letters" is
    // dropped.
    EXPECT_EQ(service.waitForCall(kSearch).at(1), Value("A title of well over"));
    EXPECT_TRUE(field("tiSearch")->isEnabled());

    service.gateway.heal();
    service.gateway.answerWith(kSearch, ValueList());
    guide().searchForCurrItem();
    idle();
    EXPECT_EQ(focused(), "tiSearch");
    // Pressed in the text field, this key leaves the guide open; after Right has moved on, the
    // same key closes it.
    pressKeyboardBack();
    EXPECT_TRUE(guide().isVisible());
    press(Key::Right);
    pressKeyboardBack();
    EXPECT_FALSE(guide().isVisible());
}

TEST_F(SidePages, ATapInTheTouchVariantSelectsTheRowTapped)
{
    // Five bookmarks here and five watched programmes below give both lists several rows, so that
    // a tap can land on a row other than the selected one.
    for (const int second : {7200, 9000, 20000, 30000, 40000})
        addBookmark(2, kYesterday, second);
    start();
    for (int watched = 0; watched < 5; ++watched)
        watchTheNextChannel();
    useTouch();
    step(Key::Right, 2);
    expectTapsToSelectTheirRows(form().grdNowOn);
    guide().bookmarksTab();
    idle();
    expectTapsToSelectTheirRows(form().grdBookmarks);
    guide().showLastViewedItems();
    idle();
    expectTapsToSelectTheirRows(form().grdHistory);
    guide().commonSearchTab();
    press(Key::Enter);
    typeOnScreen(u"the"_s);
    pressOnScreen(KeyboardLayout::Execute);
    idle();
    expectTapsToSelectTheirRows(form().grdSearch);
}

TEST_F(SidePages, ABookmarkPlaysOnEnterAndIsDeletedByHoldingIt)
{
    for (const int second : {7200, 9000, 20000})
        addBookmark(2, kYesterday, second);
    start();
    guide().bookmarksTab();
    idle();
    press(Key::End);
    const GuideRow last = selected(form().grdBookmarks);

    keyDown(Key::Enter);
    clock.advance(2s);
    // A second key-down with no release in between is what a held key sends, and it turns the
    // Enter from playing into deleting.
    keyDown(Key::Enter, true);
    clock.advance(1s);
    keyUp(Key::Enter);
    // The question opens on "No", so a further Enter alone deletes nothing; Right has to come
    // first.
    EXPECT_EQ(focusedCaption(), "No");
    press({Key::Right, Key::Enter});
    EXPECT_EQ(service.waitForCall(u"delBookmark"_s), ValueList{*last.bookmarkID});
    EXPECT_EQ(rowsOf(form().grdBookmarks).size(), 2);
    // The row at 20000 went, so index 1 is the new last row. It holds the bookmark at 9000, which
    // the play below confirms.
    EXPECT_EQ(form().grdBookmarks->selectedIndex(), 1);

    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.baseStartPos + item.bmOffset, 9000);
    EXPECT_EQ(item.channelID, 2);
}

TEST_F(SidePages, TheBookmarkDialogKeepsTheFocusWhileTheListRefills)
{
    addBookmark(2, kYesterday, 7200);
    start();
    const PlayingItemVO item = nextPlay();
    rig->show();
    idle();
    guide().bookmarksTab();
    idle();

    auto *dialog = core().stage.popUps().create<SendBookmark>(Modality::Modal, core());
    BookmarkRequest request;
    request.streamTime = item.baseStartPos + 60;
    request.title = u"Goal"_s;
    request.saveForSelf = true;
    guide().saveBookmark(request);
    // One bookmark was there and one is saved, so two rows mean that the list has refilled. The
    // second that follows gives a late change of focus the time to show itself.
    ASSERT_TRUE(clock.advanceUntil([&] { return rowsOf(form().grdBookmarks).size() == 2; }));
    clock.advance(1s);
    EXPECT_TRUE(Focus::isWithin(dialog));
    EXPECT_EQ(focusedCaption(), "Close");
}

TEST_F(SidePages, ASlowListCanBeLeftAndDoesNotTakeTheFocusBack)
{
    start();
    service.gateway.delay(u"getNowOn"_s, 5s);
    press(Key::Right, 2);
    // The request has to be out before the page is left, or the answer that comes 5 seconds later
    // would not be put to the test.
    service.waitForCall(u"getNowOn"_s);
    step(Key::Right);
    EXPECT_FALSE(core().busy.splash());
    ASSERT_TRUE(clock.advanceUntil([&] { return !form().grdNowOn->list().isEmpty(); }));
    EXPECT_EQ(focused(), "grdSearch");
}

TEST_F(SidePages, TheHistoryReplaysNewestFirstAndOmitsChannelsThatWereLost)
{
    start();
    QList<int> watched;
    // Prepending keeps the newest item first, as the history does: the items of channels 3, 2 and
    // 1.
    for (int channel = 1; channel <= 3; ++channel)
        watched.prepend(watchTheNextChannel().itemID);
    rig->channels.lineUp().change(2, [](ChannelButton &c) { c.isActive = false; });
    guide().showLastViewedItems();
    idle();
    // With channel 2 inactive, the rows of channels 3 and 1 remain, so a single Down leads from
    // watched.first() to watched.last().
    ASSERT_EQ(rowsOf(form().grdHistory).size(), 2);
    EXPECT_EQ(selected(form().grdHistory).itemID, watched.first());

    guide().playLastUnfinishedItem();
    EXPECT_EQ(dismissBox(), "Not for you");
    press(Key::Down);
    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.itemID, watched.last());
    EXPECT_EQ(item.channelID, 1);

    // The same call that ended in a message box while channel 2 was inactive now plays, and what
    // it plays is not the item just started from the history.
    rig->channels.lineUp().change(2, [](ChannelButton &c) { c.isActive = true; });
    const PlayingItemVO resumed = nextPlay([&] { guide().playLastUnfinishedItem(); });
    EXPECT_NE(resumed.itemID, item.itemID);
    EXPECT_TRUE(resumed.skipContinueCheck);
}

} // namespace
} // namespace orvelin::test
