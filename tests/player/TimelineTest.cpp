/*
 * Drives the shell by keys, clicks and requests, and checks at which second of which programme the
 * next stream opens, what the bar shows meanwhile and what the controller is told. The usual path
 * is watch(), an action, playsAnew() and then a look at lastOpening(). Positions are sums of a
 * row's start and an offset in seconds, so crossing into another programme shows as a change of
 * row.
 */
#include "ShellTest.h"
#include "platform/media/BarButton.h"
#include "platform/media/MediaElement.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/TimeDisplay.h"
#include "platform/media/VideoStream.h"
#include "player/FastForwardHelper.h"
#include "support/base/Tracing.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

class Timeline : public ShellTest
{
protected:
    Timeline() { start(); }
    quint32 clickType() { return lastOpening().miscPars & MISCPARS_CLICKTYPE_FIELD_MASK; }
};

TEST_F(Timeline, JumpsLandWithinAndAcrossProgrammes)
{
    struct Case
    {
        int row, offset, kind, minutes, landsInRow, landsAt;
        quint32 clickType;
    };
    // A jump past an edge carries the rest over: 20 - 60 from row 1 is 600 - 40 = 560 in row 0. It
    // lands at least ten seconds before a programme's end: 1770 + 180 is 60 s into row 3, which
    // lasts 65, so 55 is taken, and 575 + 30 in the last row becomes 590. The key named for 10 s
    // goes back 7, and custom jumps are reported under the click types of the one and three minute
    // keys.
    const Case cases[] = {
        {1, 50, JUMP_BACK_10S, 0, 1, 43, MISCPARS_CLICKTYPE_JUMPB_7},
        {1, 50, JUMP_FORW_30S, 0, 1, 80, MISCPARS_CLICKTYPE_JUMPF_30},
        {1, 20, JUMP_BACK_1M, 0, 0, 560, MISCPARS_CLICKTYPE_JUMPB_1},
        {1, 1680, JUMP_FORW_3M, 0, 2, 60, MISCPARS_CLICKTYPE_JUMPF_3},
        {1, 1770, JUMP_FORW_3M, 0, 3, 55, MISCPARS_CLICKTYPE_JUMPF_3},
        {4, 575, JUMP_FORW_30S, 0, 4, 590, MISCPARS_CLICKTYPE_JUMPF_30},
        {1, 700, JUMP_CUSTOM, -10, 1, 100, MISCPARS_CLICKTYPE_JUMPB_1},
        {1, 700, JUMP_CUSTOM, 5, 1, 1000, MISCPARS_CLICKTYPE_JUMPF_3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        watch(c.row, c.offset);
        shell().jumpPlaybackByKey(c.kind, c.minutes);
        ASSERT_TRUE(playsAnew());
        EXPECT_EQ(lastOpening().sequence, rig->startOf(c.landsInRow) + c.landsAt);
        EXPECT_EQ(controller().item.baseStartPos, rig->startOf(c.landsInRow));
        EXPECT_EQ(clickType(), c.clickType);
        EXPECT_EQ(bool(lastOpening().miscPars & MISCPARS_FLAG_JUMP_BACK),
                  c.clickType == MISCPARS_CLICKTYPE_JUMPB_7
                      || c.clickType == MISCPARS_CLICKTYPE_JUMPB_1);
        EXPECT_NEAR(mediaPlayer().currentTime(), c.landsAt, 0.5);
    }
}

TEST_F(Timeline, OnlyTheEdgeOfASlidingWindowIsLeftUnasked)
{
    const auto seekAt = [&](int offset, bool sliding) {
        watch(1, offset);
        if (sliding)
            shell().getPlayTrait()->netStream()->setDvrWindowDuration(3600);
        clock.advance(500ms);
        return engine.soughtTo;
    };
    // The case that seeks comes last, so the value it leaves cannot reach the two that expect
    // none. With a sliding window, a start at 1 s is moved to 16, while one at 4 s stays where it
    // is.
    EXPECT_EQ(seekAt(1, false), std::nullopt);
    EXPECT_EQ(seekAt(4, true), std::nullopt);
    EXPECT_EQ(seekAt(1, true), 16);
}

TEST_F(Timeline, AJumpBeforeTheRecordingOrWhilePausedDoesNothing)
{
    watch(0, 40);
    shell().jumpPlaybackByKey(JUMP_CUSTOM, -24 * 60, true);
    {
        // The expected complaint is scoped to this one call, so the same complaint from another
        // jump is not covered.
        const ExpectedCheck noSuchJump("jump");
        shell().jumpPlaybackByKey(9, 0, true);
    }
    shell().togglePlayerPause();
    shell().jumpPlaybackByKey(JUMP_FORW_30S, 0, true);
    // Gives a load begun by mistake the time to show; the one opening counted below is that of
    // watch().
    clock.advance(1s);
    EXPECT_EQ(engine.openCount, 1);
    EXPECT_EQ(controller().count("jumpAction"), 0);
}

TEST_F(Timeline, AGapInTheGuideStopsPlaybackButNotAJump)
{
    controller().rows.removeAt(2);
    watch(1, 1780);
    shell().jumpPlaybackByKey(JUMP_FORW_30S);
    ASSERT_TRUE(playsAnew());
    // 1780 + 30 falls into the removed row, so the stream is loaded again from where it was.
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 1780);

    // Forgets the calls made so far, so that the panel counted below belongs to the stop at the
    // programme's end.
    controller().calls.clear();
    ASSERT_TRUE(until([&] { return !shell().getPlayTrait(); }));
    EXPECT_NEAR(position(), rig->startOf(1) + 1800, 0.5);
    EXPECT_EQ(controller().count("showChannelPanel"), 1);
}

TEST_F(Timeline, PastTheGuidesEndThePositionRunsOnUntilASuccessorIsKnown)
{
    const ValueList all = controller().rows;
    controller().rows = all.first(1);
    watch(0, 597);
    // From 597 to 610 takes 13 s, so a limit of 14 leaves no room for a pause or a reload at the
    // programme's end at 600.
    ASSERT_TRUE(until([&] { return position() > rig->startOf(0) + 610; }, 14s));
    EXPECT_NEAR(mediaPlayer().currentTime(), 610, 0.5);
    EXPECT_EQ(controller().count("indicatePlayingItem_"), 1);
    EXPECT_THAT(reports(), testing::IsEmpty());

    controller().rows = all;
    ASSERT_TRUE(clock.advanceUntil([&] { return !reports().isEmpty(); }, 400s, 100ms));
    EXPECT_THAT(reports(), testing::ElementsAre(u"H0"_s));
    // The position still counts from the first opening, while the player's time is now measured
    // from the start of row 1: the successor is taken over within the same stream.
    EXPECT_NEAR(position(), rig->startOf(0) + 597 + mediaPlayer().streamTime(), 0.5);
    EXPECT_NEAR(mediaPlayer().currentTime(), position() - rig->startOf(1), 0.01);
    EXPECT_EQ(mediaPlayer().duration(), 1800);
    EXPECT_EQ(engine.openCount, 1);
}

TEST_F(Timeline, AStartBeyondTheProgrammeFindsTheOneThatPlays)
{
    // 1910 s from the start of row 1 pass its 1800 and the 90 of row 2, which leaves 20 s into row
    // 3.
    watch(1, 1800 + 90 + 20);
    clock.advance(500ms);
    EXPECT_EQ(controller().item.title, u"D"_s);
    EXPECT_EQ(bar().timeDisplay().text(), u"0:20 / 1:05"_s);
    EXPECT_GT(controller().bufferedSeconds, 0);
}

TEST_F(Timeline, TheBarShowsANewProgrammeAndOffersPlayUntilItPlays)
{
    const auto offersPause = [&] {
        const QImage shown =
            bar().button(ControlBar::Control::PlayPause)->icon().pixmap(32).toImage();
        return shown == ChromeAssets().picture(AssetIDs::PAUSE_BUTTON_OVER).pixmap(32).toImage();
    };
    watch(1, 50);
    clock.advance(1s);
    ASSERT_TRUE(offersPause());
    ASSERT_GT(controller().bufferedSeconds, 0);

    // A jump within the programme keeps the bar as it was while the stream loads again.
    shell().jumpPlaybackByKey(JUMP_FORW_30S);
    const QString beforeTheJump = bar().timeDisplay().text();
    // Too short for the new stream to open, as playsAnew() below still has to see the opening.
    clock.advance(20ms);
    EXPECT_EQ(bar().timeDisplay().text(), beforeTheJump);
    EXPECT_TRUE(offersPause());
    ASSERT_TRUE(playsAnew());

    // Another programme, from servers that refuse it, never plays.
    for (devserver::StreamServer *server : service.streamServers())
        server->refuse();
    rig->play(2, 30);
    // Checked second by second, so that a failed attempt that resets the bar even briefly is
    // noticed.
    for (int second = 0; second < 20; ++second) {
        clock.advance(1s);
        SCOPED_TRACE(second);
        ASSERT_EQ(bar().timeDisplay().text(), u"0:30 / 1:30"_s);
        ASSERT_FALSE(offersPause());
        ASSERT_EQ(controller().bufferedSeconds, -1);
    }
    EXPECT_FALSE(bar().scrubBar().isLive());

    // Once nothing is loaded, even the same programme shows its times again.
    shell().stopPlayback(true);
    clock.advance(100ms);
    ASSERT_EQ(bar().timeDisplay().text(), u"0:00 / 0:00"_s);
    // The servers still refuse, so these times come from the request and not from a stream.
    rig->play(2, 40);
    clock.advance(1s);
    EXPECT_EQ(bar().timeDisplay().text(), u"0:40 / 1:30"_s);

    // Live, it begins about where the programme is on the air.
    const Value onAir = service.liveRow(devserver::kPlainChannel);
    rig->playLive(devserver::kPlainChannel);
    const PlayingItemVO item = controller().requestFor(onAir, true).plItem;
    // Taken before the clock moves on. Nothing plays, so the bar must still show this time a
    // second later; the second accepted text covers a start just short of a full second, such as
    // 59.95, which the load's delay carries over.
    const double sinceStart = double(item.startTime.msecsTo(playerSettings().serverTime())) / 1000;
    clock.advance(1s);
    const QString duration = u" / "_s + playTimeText(item.duration);
    // The load comes a moment after the request.
    EXPECT_THAT(bar().timeDisplay().text(),
                testing::AnyOf(playTimeText(sinceStart) + duration,
                               playTimeText(sinceStart + 0.1) + duration));
    EXPECT_FALSE(offersPause());
}

TEST_F(Timeline, AHeldKeyWindsAcrossAProgrammesStartAndSeeksOnRelease)
{
    watch(1, 10);
    FastForwardHelper &helper = FastForwardHelper::getHelper();
    for (const double direction : {-2, -1, -1})
        helper.onRepetition(direction);
    // The wound seconds reach back past the start: 10 - 24 = -14, which is 586 of the 600 in row
    // 0. The title follows while the key is held, but no stream is opened before the release.
    EXPECT_EQ(controller().wound, -24);
    EXPECT_EQ(controller().item.title, u"A"_s);
    EXPECT_EQ(engine.openCount, 1);

    helper.onCompletion();
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(lastOpening().sequence, rig->startOf(0) + 586);
    EXPECT_NEAR(position(), rig->startOf(0) + 586, 0.5);
}

TEST_F(Timeline, FastPlayStepsKeepThePositionAlsoDuringALoad)
{
    const auto mode = [&] { return (lastOpening().miscPars & MISCPARS_FASTPLAY_FIELD_MASK) >> 12; };
    watch(1, 300);
    shell().playFaster();
    clock.advance(30ms);
    // The position reads 0 during a load. The second step must go by the requested 300 instead, or
    // the stream would start over.
    ASSERT_EQ(position(), 0);
    shell().playFaster();
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 300);
    EXPECT_EQ(mode(), 6U);

    shell().showControlBar();
    click(&bar().scrubBar());
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(mode(), 4U);
    EXPECT_EQ(clickType(), MISCPARS_CLICKTYPE_TRACKBAR);
}

TEST_F(Timeline, OverHttpASecondReloadWithinHalfASecondIsPassedOver)
{
    start(Delivery::Progressive);
    watch(1, 300);
    shell().playFaster();
    clock.advance(100ms);
    shell().playFaster();
    // Waits for playing alone, as playsAnew() would demand a further opening, and the second may
    // already have happened. The extra second then gives a late third one time to appear.
    ASSERT_TRUE(until([&] { return status().playing(); }));
    clock.advance(1s);
    EXPECT_EQ(engine.openCount, 2);
}

TEST_F(Timeline, TheResumeQuestionCanStartOverOrBeSkipped)
{
    watch(1, 300);
    watch(0, 1);
    rig->play(1);
    ASSERT_TRUE(until([&] { return bool(controller().resumeWindow); }));
    // The question offers a point five seconds before the one left: 300 - 5.
    EXPECT_EQ(controller().resumeWindow->watched, 295);
    controller().resumeWindow->answer(true);
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1));

    watch(4, 100);
    // Cleaning up must come before start(), which destroys this shell; the new one then finds the
    // item among its last items.
    shell().onCleanUp();
    start();
    // Set before the row is filled from the last item. No one answers a question here, so
    // playsAnew() succeeds only if none holds up the load, and the start is the full 100 without
    // the five seconds off.
    ValueRecord row{{PlayingItemVO::PI_SKIP_CONTINUE_CHECK, true}};
    ASSERT_TRUE(shell().lastItems().setItemForPlay_(shell().lastItems().itemsLength() - 1, row));
    shell().playResource(controller().requestFor(row));
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(lastOpening().sequence, rig->startOf(4) + 100);
}

TEST_F(Timeline, CaptionsReachTheController)
{
    // Captions need their own channel, so its guide replaces the plain one first.
    rig->loadGuide(devserver::kCaptionedChannel, 1);
    watch(2, 10);
    EXPECT_TRUE(until([&] { return !controller().captions.isEmpty(); }));
}

} // namespace
} // namespace orvelin::test
