/*
 * Checks what the guide hands over for playing: which item, from which offset, and whether live or
 * from the archive. Most tests choose something by key, click, shortcut number or link, and
 * nextPlay() returns the first item added to rig->played after that. Failed, silent and delayed
 * day requests show what becomes of a choice whose rows are not there yet. The last tests cover
 * the stream's delay display and the nights on which the clocks change.
 */
#include "ComboTest.h"
#include "controls/ClickableLabel.h"
#include "stream/QivStreamResource.h"
#include "support/base/TimeZone.h"

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using Playing = ComboTest;

int idOf(const Value &row)
{
    return row[u"ITEM_ID"_s].toInt();
}

TEST_F(Playing, ARowPlaysFromItsStartAndAChannelLive)
{
    start();
    press(Key::Down);
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), "This programme has not been broadcast yet.");
    // From the coming programme, one Up returns to the row on air and the second goes to the one
    // before it, which is over and so plays from the archive.
    press(Key::Up, 2);
    const GuideRow row = programme();
    const PlayingItemVO archive = nextPlay();
    EXPECT_EQ(archive.itemID, row.itemID);
    EXPECT_FALSE(archive.requestLive_);
    EXPECT_EQ(guide().getSdModeCount(), 1);

    reopen();
    EXPECT_EQ(programme(), row);
    // Enter follows without step()'s wait, so the play has to wait until channel 2's day has
    // loaded.
    press({Key::Left, Key::Down});
    const PlayingItemVO live = nextPlay();
    EXPECT_EQ(live.itemID, idOf(service.liveRow(2)));
    EXPECT_TRUE(live.requestLive_);
    EXPECT_EQ(live.audioCount, 2);
    EXPECT_EQ(rig->channels.selectedChannelButton()->channelID, 2);
}

TEST_F(Playing, RunsOnIntoTheNextProgrammeWhileAnotherDayIsBrowsed)
{
    // The durations are in seconds: the first programme ends after 20 seconds of play, the second
    // fills most of the day.
    service.state.guide.setSchedule(1, {2024, 3, 15}, {{u"First"_s, 20}, {u"Second"_s, 80000}});
    start();
    press(Key::Home);
    const qint64 end = rowsOf(form().grdEPG).last().endOffset();
    nextPlay();
    reopen();
    press(Key::Right);
    step(Key::Up);
    // Yesterday is on show now, but the duration must still be that of the day being played.
    EXPECT_EQ(guide().getCurrEpgDuration(), end);

    ASSERT_TRUE(clock.advanceUntil([&] { return guide().playingItem().title == "Second"; }));
    clock.advance(210ms);
    // The guide leaves the browsed day and selects the programme that has begun. Running on is not
    // a new play, so the count stays at 1.
    EXPECT_EQ(programme().title, "Second");
    EXPECT_EQ(rig->played.size(), 1);
}

TEST_F(Playing, ALockedChannelsRowAsksForItsPinWhileAnotherChannelLoads)
{
    start(devserver::kLockedChannel);
    // The neighbour's request gets no answer, so the locked channel's rows stay listed while the
    // strip already stands on another channel. The PIN must be asked for the channel of the row
    // clicked.
    service.gateway.fail(kDay, devserver::Gateway::Failure::Silence);
    press({Key::Left, Key::Up});
    clock.advance(600ms);
    clickRow(form().grdEPG, form().grdEPG->selectedIndex());
    EXPECT_THAT(rig->pinRequests, ElementsAre(devserver::kLockedChannel));
    EXPECT_TRUE(rig->played.isEmpty());
    idle();
}

TEST_F(Playing, ALateAnswerIsFiledUnderItsOwnChannelAndPlaysNothing)
{
    start();
    service.gateway.delay(kDay, 5s);
    guide().playChannelByShortcut(11);
    service.waitForCall(kDay, 2);
    // Channel 2's request is already under way and stays late, while channel 3's is answered
    // without the delay.
    service.gateway.heal();
    EXPECT_EQ(nextPlay([&] { guide().playChannelByShortcut(12); }).channelID, 3);
    // Now channel 2's answer arrives. It may neither play nor replace the rows of channel 3.
    clock.advance(5s);
    runFor(200ms);
    EXPECT_EQ(rig->played.size(), 1);
    EXPECT_EQ(programme().channelID, 3);

    EXPECT_EQ(nextPlay([&] { guide().playChannelByShortcut(11); }).itemID,
              idOf(service.liveRow(2)));
}

TEST_F(Playing, APlayLapsesWithItsFailedRequest)
{
    start();
    service.gateway.fail(kDay);
    guide().playChannelByShortcut(11);
    dismissBox();
    service.gateway.heal();
    idle();
    // Enter loads the day that failed, but the play asked for by shortcut must not come back with
    // it.
    step(Key::Enter);
    EXPECT_EQ(programme().channelID, 2);
    EXPECT_TRUE(rig->played.isEmpty());
}

TEST_F(Playing, FlipsToThePartnerAndLeavesNoOffsetBehind)
{
    start(devserver::kSdChannel);
    // Nothing is playing yet, so there is nothing to flip.
    EXPECT_FALSE(guide().flipPlayingItemChannel(100));
    press(Key::Up);
    const PlayingItemVO sd = nextPlay();
    EXPECT_EQ(guide().getSdModeCount(), 2);

    const PlayingItemVO hd = nextPlay([&] {
        EXPECT_EQ(guide().flipPlayingItemChannel(100)->upChannelID, devserver::kHdChannel);
    });
    EXPECT_EQ(hd.channelID, devserver::kHdChannel);
    EXPECT_EQ(hd.startTimeStr, sd.startTimeStr);
    // The partner resumes three seconds before the position given: 100 - 3 = 97.
    EXPECT_EQ(hd.bmOffset, 97);
    EXPECT_TRUE(hd.skipContinueCheck);

    reopen();
    const PlayingItemVO again = nextPlay();
    EXPECT_EQ(again.itemID, hd.itemID);
    // The offset and the skipped check belonged to that one flip. Choosing the same programme from
    // the list starts it at 0 with the check in force.
    EXPECT_EQ(again.bmOffset, 0);
    EXPECT_FALSE(again.skipContinueCheck);

    // The HD channel is playing now, so its partner is the SD one. Once that is inactive, the flip
    // is refused with a notice.
    rig->channels.lineUp().change(devserver::kSdChannel,
                                  [](ChannelButton &c) { c.isActive = false; });
    EXPECT_FALSE(guide().flipPlayingItemChannel(100));
    EXPECT_EQ(dismissBox(), qtTrId("channels.notSubscribed"));
}

TEST_F(Playing, ALinkLoadsItsOwnChannelAndDay)
{
    start();
    const QString link = addBookmark(3, 20240310, 7200);
    const PlayingItemVO item = nextPlay([&] { guide().playBookmarkByGUID(link); });
    EXPECT_EQ(item.channelID, 3);
    // The link's second counts from the start of the day and is split between programme and
    // offset: a programme starting at 6000 would get an offset of 1200.
    EXPECT_EQ(item.baseStartPos + item.bmOffset, 7200);

    guide().playBookmarkByGUID(u"nothing"_s);
    EXPECT_EQ(dismissBox(), qtTrId("epg.linkDoesNotExits"));
    rig->channels.lineUp().change(3, [](ChannelButton &c) { c.isActive = false; });
    guide().playBookmarkByGUID(link);
    EXPECT_EQ(dismissBox(), "Not for you");
}

TEST_F(Playing, LiveByLocationReachesBackAcrossMidnight)
{
    // It is 02:00, and a shift of -420 minutes leads back to 19:00 on the day before, so the item
    // has to come from yesterday's rows.
    clock.setNow({{2024, 3, 15}, {2, 0}});
    start();
    rig->settings.liveByLocation_ = rig->settings.epgTimeDeltaOn_ = true;
    rig->settings.epgTimeDeltaMins = -420;
    guide().setEpgTimeDeltaOn(true);

    const QDateTime asked = rig->settings.serverTime();
    const PlayingItemVO item = nextPlay([&] { guide().playLiveSelectedChannel(); });
    EXPECT_EQ(item.dateInt, kYesterday);
    EXPECT_FALSE(item.requestLive_);
    EXPECT_EQ(item.startTime.addSecs(item.bmOffset).secsTo(asked), 420 * 60);
    EXPECT_LT(item.bmOffset, item.duration);

    // A shift forward would ask for something not yet broadcast, so the channel plays live.
    rig->settings.epgTimeDeltaMins = 60;
    EXPECT_TRUE(nextPlay([&] { guide().playLiveSelectedChannel(); }).requestLive_);
}

TEST_F(Playing, SavesABookmarkOfThePlayingItem)
{
    start();
    const PlayingItemVO item = nextPlay();
    BookmarkRequest request;
    request.streamTime = item.baseStartPos + 30.9;
    request.title = u"Goal"_s;
    request.saveForSelf = true;
    guide().saveBookmark(request);
    // The position is cut to whole seconds, not rounded: 30.9 is saved as 30.
    EXPECT_EQ(service.waitForCall(u"saveBookmark"_s), (ValueList{devserver::kSubscriber,
                                                                 1,
                                                                 kToday,
                                                                 item.baseStartPos + 30,
                                                                 item.encTaskID,
                                                                 "Goal",
                                                                 1,
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {}}));
    ASSERT_TRUE(waitFor([&] { return calls("getBookmarks") == 1; }));
}

TEST_F(Playing, ShowsTheDelayOnlyWhileItIsShortAndMarksAPinnedServer)
{
    start();
    const PlayingItemVO item = nextPlay();
    // The stream time at which the delay would be zero. Taking 30.5 from it gives a delay of 30.5
    // seconds, shown as 30.
    const double onAir = double(item.startTime.msecsTo(rig->settings.serverTime())) / 1000;
    guide().showStreamDelay(onAir - 30.5, 7, u"EU0"_s);
    EXPECT_EQ(form().laDelayInSecs->text(), "30");
    EXPECT_EQ(form().laBufferSeqs->text(), "EU007");
    EXPECT_TRUE(form().laSourceFixed->text().isEmpty());

    // A click pins the server in use; the dot shows at the next update.
    rig->show();
    idle();
    guide().setStreamInfoVisible(true);
    // Only a stream of the own protocol can be pinned.
    ASSERT_TRUE(waitFor([&] { return rig->player.shell.playbackStatus().playing(); }));
    click(form().laBufferSeqs);
    EXPECT_TRUE(form().laSourceFixed->text().isEmpty());
    guide().showStreamDelay(onAir - 12, 12, u"EU0"_s);
    EXPECT_EQ(form().laSourceFixed->text(), u"•"_s);
    EXPECT_EQ(form().laBufferSeqs->text(), "EU012");
    // Each further click pins the next server, and the one after the last lets go.
    const qsizetype servers = rig->player.shell.streamResource().serverList.size();
    ASSERT_GT(servers, 1);
    // The click above pinned the first server, so this loop stops one short of the count. With
    // three servers it clicks twice, and the click after it removes the pin.
    for (qsizetype click = 1; click < servers; ++click)
        guide().laBufferSeqs_clickHandler();
    guide().showStreamDelay(onAir - 12, 12, u"EU0"_s);
    EXPECT_EQ(form().laSourceFixed->text(), u"•"_s);
    guide().laBufferSeqs_clickHandler();
    guide().showStreamDelay(onAir - 12, 12, u"EU0"_s);
    EXPECT_TRUE(form().laSourceFixed->text().isEmpty());

    // A delay of 100.5 seconds is too long to show, and -1 with no server name leaves the buffer
    // label nothing to show.
    guide().showStreamDelay(onAir - 100.5, -1, {});
    EXPECT_TRUE(form().laDelayInSecs->isHidden());
    EXPECT_TRUE(form().laBufferSeqs->isHidden());

    // Another programme loads: nothing of the last stream stays, the pin's dot neither.
    click(form().laBufferSeqs);
    guide().showStreamDelay(onAir - 12, 12, u"EU0"_s);
    ASSERT_FALSE(form().laDelayInSecs->isHidden());
    guide().clearStreamDelay();
    for (const QLabel *label : std::initializer_list<const QLabel *>{
             form().laDelayInSecs, form().laBufferSeqs, form().laSourceFixed})
        EXPECT_TRUE(label->isHidden() && label->text().isEmpty()) << label->objectName();
}

struct InVilnius
{
    TimeZone zone{"Europe/Vilnius"};
};

// InVilnius is the first base, so the time zone is set before ComboTest is built and lasts until
// after it is destroyed.
class ClockChange : InVilnius, public ComboTest, public testing::WithParamInterface<QDateTime>
{};

TEST_P(ClockChange, ListsTheDayInOrderAndPlaysWhatIsOnAir)
{
    clock.setNow(GetParam().toLocalTime());
    // Thirty programmes of 45 minutes make 22.5 hours, which fits even the 23-hour day in March.
    std::vector<devserver::Guide::Entry> entries(30, {u"Show"_s, 45 * 60});
    service.state.guide.setSchedule(1, Clock::now().date(), entries);
    start();

    const QList<GuideRow> rows = rowsOf(form().grdEPG);
    // Counts real time elapsed, so neighbouring starts stay 45 minutes apart across the change,
    // whatever the clock on the wall reads.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i - 1].start.secsTo(rows[i].start), 45 * 60) << i;
    EXPECT_EQ(selected<QDate>(form().grdDates), Clock::now().date());

    const int onAir = idOf(service.liveRow(1));
    EXPECT_EQ(programme().itemID, onAir);
    const PlayingItemVO item = nextPlay([&] { guide().playLiveSelectedChannel(); });
    EXPECT_EQ(item.itemID, onAir);
    EXPECT_TRUE(item.requestLive_);
}

// In Vilnius these are 04:10, just after the jump from 03:00 to 04:00, and then 03:30 twice, first
// in summer time and an hour later in winter time.
INSTANTIATE_TEST_SUITE_P(Nights, ClockChange,
                         testing::Values(QDateTime({2024, 3, 31}, {1, 10}, Qt::UTC),
                                         QDateTime({2024, 10, 27}, {0, 30}, Qt::UTC),
                                         QDateTime({2024, 10, 27}, {1, 30}, Qt::UTC)),
                         [](const testing::TestParamInfo<QDateTime> &info) {
                             // Named in UTC, since the two October cases have the same local time
                             // and test names must differ.
                             return info.param.toString(u"yyyyMMdd'T'hhmm'Z'"_s).toStdString();
                         });

} // namespace
} // namespace orvelin::test
