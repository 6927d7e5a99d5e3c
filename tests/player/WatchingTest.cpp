// The whole road with real frames: what the picture's own counter shows is the judge.

#include "platform/media/ControlBar.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/VideoStream.h"
#include "support/core/CoreTest.h"
#include "support/player/PlayerRig.h"
#include "support/service/PictureCounter.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using devserver::RequestKind;

class Watching : public CoreTest, public testing::WithParamInterface<Delivery>
{
protected:
    Watching()
    {
        clock.setRunning(true);
        QObject::connect(&engine, &MediaEngine::opened, &engine, [this] { ++streams; });
    }

    std::optional<PictureCounter> shown()
    {
        return readCounter(engine.surface()->grab().toImage());
    }
    double position() { return rig.shell.playbackStatus().currentStreamTime; }
    ScrubBar &scrubBar() { return rig.shell.findChild<ControlBar *>()->scrubBar(); }

    void awaitNextStream()
    {
        const int before = streams;
        EXPECT_TRUE(waitFor([&] {
            return streams > before && rig.shell.playbackStatus().playing()
                   && rig.mediaPlayer.streamTime() > 0.6 && position() > 0;
        }));
    }

    /// The second at which the next stream begins. A busy machine may drop its first frames, so
    /// this is the position at clock zero, once the picture has borne that position out.
    int landing()
    {
        awaitNextStream();
        expectPositionToMatchPicture();
        rig.mediaPlayer.updateCurrentTime();
        return qRound(position() - rig.mediaPlayer.streamTime());
    }

    void expectPositionToMatchPicture()
    {
        EXPECT_TRUE(waitFor([&] { return shown() && shown()->second == int(position()); }))
            << position() << " against " << shown().value_or(PictureCounter{}).second;
    }

    MpvEngine engine{{MpvOptions::Surface::Software, true}};
    PlayerRig rig{core(), service, engine, GetParam()};
    int streams = 0;
};

TEST_P(Watching, JumpsAndScrubSeeksLandOnTheSecondAskedFor)
{
    rig.play(3, 100);
    ASSERT_EQ(landing(), rig.startOf(3) + 100);
    EXPECT_EQ(shown().value_or(PictureCounter{}).channelId, devserver::kPlainChannel);

    for (const auto &[kind, seconds] : {std::pair{JUMP_FORW_3M, 180}, {JUMP_BACK_10S, -7}}) {
        ASSERT_TRUE(waitFor([&] { return rig.shell.playbackStatus().playing(); }));
        rig.shell.jumpPlaybackByKey(kind);
        const int target = qRound(position() + seconds);
        EXPECT_EQ(landing(), target);
    }

    rig.shell.showControlBar();
    const QPoint point(scrubBar().width() * 2 / 3, 5);
    const double fraction = scrubBar().fractionAt(point.x());
    click(&scrubBar(), point);
    EXPECT_EQ(landing(), rig.startOf(3) + qRound(rig.controller.item.duration * fraction));
    EXPECT_FALSE(scrubBar().isLive());
}

TEST_P(Watching, LiveBeginsAtTheServersLivePosition)
{
    rig.playLive(devserver::kPlainChannel);
    const PlayingItemVO item = rig.controller.item;
    const qint64 onAir = item.baseStartPos + item.startTime.secsTo(service.state.now());
    EXPECT_NEAR(landing(), onAir - 30, 10);
    EXPECT_TRUE(waitFor([&] { return scrubBar().isLive(); }));
    rig.shell.showControlBar();
    screenshot(u"player-live"_s);
}

TEST_P(Watching, RunsOnIntoTheNextProgrammeWithoutAReload)
{
    rig.play(2, rig.startOf(3) - rig.startOf(2) - 2);
    landing();
    ASSERT_TRUE(waitFor([&] { return position() > rig.startOf(3) + 1; }));
    EXPECT_EQ(rig.controller.item.baseStartPos, rig.startOf(3));
    expectPositionToMatchPicture();
    EXPECT_EQ(streams, 1);

    const auto report = waitForRequest(service.mainServer, RequestKind::Report);
    EXPECT_EQ(report.action, u"H0"_s);
    EXPECT_EQ(report.sequence, rig.startOf(3));
}

TEST_P(Watching, ALeftProgrammeResumes)
{
    rig.play(3, 200);
    landing();
    const double left = position();
    rig.play(4, 1);
    landing();

    rig.play(3);
    ASSERT_TRUE(waitFor([&] { return bool(rig.controller.resumeWindow); }));
    rig.controller.resumeWindow->answer(false);
    EXPECT_EQ(landing(), qRound(left - 5));
}

TEST_P(Watching, ADeadMainServerIsLeftForTheAlternative)
{
    service.mainServer.refuse();
    rig.play(3, 100);
    EXPECT_EQ(landing(), rig.startOf(3) + 100);
    EXPECT_EQ(rig.shell.getServerInUse(), service.altServer.address());
}

TEST_P(Watching, APauseIsReportedAndPlaybackGoesOnWhereItStood)
{
    rig.play(3, 100);
    landing();
    ASSERT_TRUE(waitFor([&] { return rig.shell.playbackStatus().playing(); }));
    rig.shell.togglePlayerPause();
    EXPECT_EQ(waitForRequest(service.mainServer, RequestKind::Report).action, u"U1000"_s);
    const double pausedAt = position();

    rig.shell.togglePlayerPause();
    ASSERT_TRUE(waitFor([&] { return position() > pausedAt + 1; }));
    EXPECT_LT(position(), pausedAt + 5);
    expectPositionToMatchPicture();

    if (GetParam() != Delivery::OwnProtocol) {
        EXPECT_TRUE(waitFor([&] {
            return std::ranges::any_of(
                service.mainServer.requests(RequestKind::Command), [](const auto &command) {
                    return command.text.startsWith(u'!') && command.refusal == 0;
                });
        }));
    }
}

TEST_P(Watching, FastPlayMovesThePictureFasterThanTheClock)
{
    rig.play(3, 100);
    landing();
    rig.shell.playFaster();
    const double start = position();
    awaitNextStream();
    EXPECT_TRUE(waitFor(
        [&] { return shown() && shown()->second - start > rig.mediaPlayer.streamTime() + 2; }));
}

using WatchingAPlaylist = Watching;

TEST_P(WatchingAPlaylist, TheEngineSeeksWithinIt)
{
    rig.play(3, 100);
    landing();
    MediaPlayer &player = rig.mediaPlayer;
    double before = 0;
    // Again at each time report, since the target may not have been fetched yet.
    QObject listener;
    QObject::connect(&player, &MediaPlayer::currentTimeChanged, &listener, [&] {
        if (player.streamTime() < 15) {
            before = player.streamTime();
            player.media()->netStream()->seek(16);
        }
    });
    ASSERT_TRUE(waitFor([&] { return player.streamTime() >= 16; }));
    EXPECT_LT(before, 14);
    expectPositionToMatchPicture();
}

INSTANTIATE_TEST_SUITE_P(Hls, WatchingAPlaylist, testing::Values(Delivery::Hls),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Deliveries, Watching,
                         testing::Values(Delivery::OwnProtocol, Delivery::Progressive,
                                         Delivery::Hls),
                         testing::PrintToStringParamName());

} // namespace
} // namespace orvelin::test
