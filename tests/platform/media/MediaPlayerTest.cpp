/*
 * Checks how the player turns loads, bytes and commands into states, times and signals, with a
 * fake engine behind it and a clock that the tests move by hand. Many tests load a fed element,
 * append FLV bytes to its stream, advance the clock and compare what was recorded. The progressive
 * loads talk to local servers instead: there the tests wait in real time for the network, then
 * advance the manual clock for playback. The last test covers only the geometry of the scale
 * modes.
 */
#include "platform/media/MediaPlayer.h"

#include "platform/media/ByteFeed.h"
#include "platform/media/MediaFactory.h"
#include "platform/media/NetLoader.h"
#include "platform/media/ScaleMode.h"
#include "platform/media/VideoStream.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/media/FakeEngine.h"
#include "support/media/Flv.h"
#include "support/net/HostileServer.h"
#include "support/net/ScriptedServer.h"
#include "support/net/TestAuthority.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

namespace flv = test::flv;
using State = MediaPlayerState;
using testing::ElementsAre;

// The order of the members matters: the player takes the engine by reference and the log connects
// to the player, so each must be built after what it uses and destroyed before it.
class MediaPlayerTest : public testing::Test
{
protected:
    // The stream belongs to the media just set, so a reference from an earlier call must not be
    // used once another element has been loaded.
    VideoStream &loadFed()
    {
        player.setMedia(flv::fedElement());
        return *player.media()->netStream();
    }

    // The ASSERT macros return from the function without a value, so this one must be void and
    // leaves the connection in `peer`. The socket is the server's child, and nothing here deletes
    // it.
    void loadProgressive()
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        player.setMedia(
            factory.createMediaElement({u"http://127.0.0.1:%1/a.f4v"_s.arg(server.serverPort())}));
        ASSERT_TRUE(test::waitFor([&] { return server.hasPendingConnections(); }));
        peer = server.nextPendingConnection();
    }

    // The head gives no content length, so only the closing of the connection marks the end of the
    // body.
    void respond(const QByteArray &body) { peer->write("HTTP/1.0 200 OK\r\n\r\n" + body); }

    bool reaches(State state)
    {
        return clock.advanceUntil([&] { return player.state() == state; });
    }

    test::ManualClock clock;
    test::FakeEngine engine;
    MediaFactory factory;
    MediaPlayer player{engine};
    // Records from the fixture's construction on, so a test that compares all entries also sees
    // the states of its first load.
    test::SignalLog<State> states{&player, &MediaPlayer::stateChanged};
    QTcpServer server;
    QTcpSocket *peer = nullptr;
};

TEST_F(MediaPlayerTest, GoesThroughItsStatesAndTellsAnEndFromAStop)
{
    VideoStream &stream = loadFed();
    stream.appendBytes(flv::header() + flv::blankSecond(0));
    // Two seconds pass on one second of video, so the player runs dry and goes from Playing back
    // to Buffering; the next second of video brings it to Playing again.
    clock.advance(2s);
    stream.appendBytes(flv::blankSecond(1));
    clock.advance(200ms);
    player.pause();
    player.play();
    player.stop();
    player.play();
    // With the stream finished, running out of video leads to Ready and not to Buffering.
    stream.finish();
    clock.advance(2s);

    EXPECT_THAT(states.entries(),
                ElementsAre(State::Loading, State::Ready, State::Buffering, State::Playing,
                            State::Buffering, State::Playing, State::Paused, State::Playing,
                            State::Stopped, State::Playing, State::Ready));
    // Two blank seconds come to 1.96, the same figure that the next test reads as the buffer
    // length of two such seconds: all of it was played.
    EXPECT_DOUBLE_EQ(player.streamTime(), 1.96);
    // Ready is also a state of the load, so it is canPlay() that tells that the media is over.
    EXPECT_FALSE(player.canPlay());
}

TEST_F(MediaPlayerTest, AStopDuringTheLoadHoldsPlaybackBackAndTheClockAtZero)
{
    auto element = flv::fedElement();
    // Connected before setMedia(), so that the stop comes at the first change of the load's state.
    QObject::connect(element.get(), &MediaElement::loadStateChanged, element.get(),
                     &MediaElement::stop);
    player.setMedia(std::move(element));
    VideoStream &stream = *player.media()->netStream();

    stream.appendBytes(flv::header() + flv::blankSecond(500) + flv::blankSecond(501));
    // The length counts from the first time stamp: seconds 500 and 501 make 1.96, not 501.96.
    EXPECT_NEAR(stream.bufferLength(), 1.96, 1e-6);
    clock.advance(1s);
    EXPECT_EQ(player.state(), State::Ready);
    EXPECT_EQ(player.streamTime(), 0);

    player.play();
    clock.advance(1s);
    // The time follows the stamps: 500 and one second played give 501, and about 0.96 of the 1.96
    // seconds stay buffered.
    EXPECT_NEAR(player.streamTime(), 501, 0.1);
    EXPECT_NEAR(stream.bufferLength(), 1, 0.1);
}

TEST_F(MediaPlayerTest, ReportsTimeFourTimesASecondThroughTheHook)
{
    // The hook changes what currentTime() gives, not the pace of the reports: one second into the
    // stream it makes 100 + 1 = 101.
    player.setPositionHook([](double time) { return 100 + time; });
    loadFed().appendBytes(flv::header() + flv::blankSecond(0) + flv::blankSecond(1));
    const test::SignalLog reports(&player, &MediaPlayer::currentTimeChanged);
    clock.advance(1s);
    EXPECT_EQ(reports.count(), 4);
    EXPECT_NEAR(player.currentTime(), 101, 0.1);
}

// So that what a report changes is painted with the frame that follows, not on its own.
TEST_F(MediaPlayerTest, ReportsTimeAsTheNextFrameComesOrAFrameLaterWithoutOne)
{
    // Before the stream's own listener, which reports.
    Clock::Duration lastFrame{-1};
    QObject::connect(&engine, &MediaEngine::positionChanged, &player,
                     [&] { lastFrame = Clock::uptime(); });
    loadFed().appendBytes(flv::header() + flv::blankSecond(0) + flv::blankSecond(1)
                          + flv::blankSecond(2) + flv::blankSecond(3));
    ASSERT_TRUE(reaches(State::Playing));
    std::vector<Clock::Duration> sinceFrame;
    QObject::connect(&player, &MediaPlayer::currentTimeChanged, &player,
                     [&] { sinceFrame.push_back(Clock::uptime() - lastFrame); });
    // Gives the age of the last frame at each report within the span. The list is cleared first,
    // so earlier reports do not count, and it is returned as a copy.
    const auto reportsIn = [&](Clock::Duration span) {
        sinceFrame.clear();
        clock.advance(span);
        return sinceFrame;
    };

    // Exact zeros are possible because uptime stands still while the signals of one instant are
    // handled.
    EXPECT_THAT(reportsIn(1s), ElementsAre(0ms, 0ms, 0ms, 0ms));
    // Frames stop without the player knowing yet: the reports come a frame's time late.
    engine.paused = true;
    clock.advance(100ms);
    EXPECT_EQ(reportsIn(1s).size(), 4U);
    player.pause();
    // A pause does not end the reports: they still come four times a second.
    EXPECT_EQ(reportsIn(1s).size(), 4U);
}

TEST_F(MediaPlayerTest, GivesMetadataAtOnceAndCaptionsWhenDue)
{
    VideoStream &stream = loadFed();
    // Both logs must exist before the bytes are appended, since the metadata is expected without
    // any advance of the clock.
    const test::SignalLog metaData(&stream, &VideoStream::metaData);
    const test::SignalLog captions(&stream, &VideoStream::caption);

    stream.appendBytes(flv::header() + flv::script(0ms, "onMetaData", "encoder", "x")
                       + flv::blankSecond(0) + flv::script(1s, "onCaption", "caption", "Labas")
                       + flv::blankSecond(1));
    ASSERT_EQ(metaData.count(), 1);
    EXPECT_EQ(metaData.last()[u"encoder"_s].toString(), u"x"_s);
    // The caption is stamped at one second: at 0.9 it must not have come, at 1.2 it must.
    clock.advance(900ms);
    EXPECT_EQ(captions.count(), 0);
    clock.advance(300ms);
    ASSERT_EQ(captions.count(), 1);
    EXPECT_EQ(captions.last()[u"caption"_s].toString(), u"Labas"_s);
}

TEST_F(MediaPlayerTest, FailsOnGarbageAndOnAnOverfullBuffer)
{
    loadFed().appendBytes("<html>Service unavailable</html>");
    EXPECT_TRUE(reaches(State::PlaybackError));

    VideoStream &stream = loadFed();
    stream.appendBytes(flv::header());
    const QByteArray large = flv::tag(FlvTag::Type::Video, 0ms, QByteArray(8 << 20, 'x'));
    // Stops only once more than the capacity has been sent in tags alone: the last tag goes out
    // while `sent` is still at or below it.
    for (qsizetype sent = 0; sent <= ByteFeed::kCapacity; sent += large.size())
        stream.appendBytes(large);
    EXPECT_TRUE(reaches(State::PlaybackError));
}

TEST_F(MediaPlayerTest, TheMediaMayBeDroppedInsideAnyStateChange)
{
    for (const State fatal : {State::Loading, State::Ready, State::Buffering, State::Playing}) {
        // A new listener for each round: its end cuts the connection, so the last round's fatal
        // state no longer drops the media.
        QObject listener;
        QObject::connect(&player, &MediaPlayer::stateChanged, &listener, [&](State state) {
            if (state == fatal)
                player.setMedia(nullptr);
        });
        player.setMedia(flv::fedElement());
        // Where Loading is the fatal state, the media is already gone when setMedia() returns.
        if (player.media())
            player.media()->netStream()->appendBytes(flv::header() + flv::blankSecond(0));
        clock.advance(1s);
        EXPECT_EQ(player.state(), State::Uninitialized);
        EXPECT_FALSE(engine.isOpen());
    }
}

TEST_F(MediaPlayerTest, VolumeAndMuteOutlastTheMedia)
{
    loadFed();
    player.setVolume(0.4);
    player.setMuted(true);
    loadFed();
    // Towards the engine, muting is a volume of 0. The player keeps the 0.4 itself and hands it
    // over again once unmuted, also to media loaded in between.
    EXPECT_EQ(engine.volume, 0);
    player.setMuted(false);
    EXPECT_EQ(engine.volume, 0.4);
}

TEST_F(MediaPlayerTest, AProgressiveResponsePlaysOutAfterItsEnd)
{
    loadProgressive();
    EXPECT_EQ(player.state(), State::Loading);
    respond(flv::header() + flv::blankSecond(0) + flv::blankSecond(1));
    peer->disconnectFromHost();
    // The bytes arrive in real time while the manual clock stands still, so the player gets as far
    // as Buffering and waits there; only reaches() then lets it play.
    ASSERT_TRUE(test::waitFor([&] { return player.state() == State::Buffering; }));
    ASSERT_TRUE(reaches(State::Ready));
    EXPECT_DOUBLE_EQ(player.streamTime(), 1.96);
}

TEST_F(MediaPlayerTest, AProgressiveResponseIsReadNoFurtherThanItsReadAhead)
{
    loadProgressive();
    QByteArray body = flv::header();
    // 300 tags a second apart, of 100,000 bytes each: 30 MB in all, of which less than 100 seconds
    // may be held at once.
    for (int second = 0; second < 300; ++second)
        body += flv::tag(FlvTag::Type::Video, second * 1s, QByteArray(100'000, 'x'));
    respond(body);
    ASSERT_TRUE(test::waitFor([&] { return player.state() == State::Buffering; }));
    // Real time in which a loader without a limit would go on reading.
    test::runFor(300ms);

    const VideoStream &stream = *player.media()->netStream();
    EXPECT_LT(stream.bufferLength(), 100);
    // Less than 100 seconds were buffered at the start, so getting past 150 shows that reading
    // resumed as playback used the buffer up.
    EXPECT_TRUE(clock.advanceUntil([&] { return stream.time() > 150; }, 600s, 200ms));
    EXPECT_LT(stream.bufferLength(), 100);
}

TEST_F(MediaPlayerTest, ASilentServerEndsInAPlaybackError)
{
    loadProgressive();
    clock.advance(5s);
    EXPECT_THAT(states.entries(), ElementsAre(State::Loading, State::PlaybackError));
}

TEST_F(MediaPlayerTest, AServerThatNeverEndsItsHeadEndsInAPlaybackError)
{
    using Behaviour = test::HostileServer::Behaviour;
    for (const Behaviour behaviour : {Behaviour::EndlessHead, Behaviour::Trickle}) {
        SCOPED_TRACE(int(behaviour));
        test::HostileServer server(behaviour);
        player.setMedia(factory.createMediaElement({server.url(u"/h4_1.f4v"_s).toString()}));
        const auto start = Clock::uptime();
        EXPECT_TRUE(
            clock.advanceUntil([&] { return player.state() == State::PlaybackError; }, 30s, 100ms));
        // The load's own time-out, well before the head's.
        EXPECT_LE(Clock::uptime() - start, 5s);
        // The player must close the connection itself; the server never ends its answer.
        EXPECT_TRUE(test::waitFor([&] { return server.openConnections() == 0; }, 2s));
        player.stop();
    }
}

TEST_F(MediaPlayerTest, TheFactoryAsksItsItemsInOrderAndClaimsNoLocalFile)
{
    EXPECT_EQ(factory.createMediaElement({u"file:///etc/passwd"_s}), nullptr);

    const MediaResource playlist{u"http://host/list.m3u8?p=1"_s};
    // This item takes any resource, but it is loaded after the factory's own, so the playlist
    // still goes to the engine by its address. Once it is made first, the fed element wins and the
    // engine gets no address.
    factory.loadPlugin({{{u"any"_s, [](const MediaResource &) { return true; }, flv::fedElement}}});
    player.setMedia(factory.createMediaElement(playlist));
    EXPECT_EQ(engine.address, QUrl(playlist.url));

    factory.makeItemFirst(u"any"_s);
    player.setMedia(factory.createMediaElement(playlist));
    EXPECT_TRUE(engine.address.isEmpty());
}

/// The clock stands still, so that no time-out ends a load: only the connection can.
class ProgressiveOverTls : public testing::TestWithParam<test::CertificateCase>
{
protected:
    test::ManualClock clock;
    test::TrustedTestAuthority authority;
    test::ScriptedServer server{GetParam().certificate};
    test::FakeEngine engine;
    MediaFactory factory;
    MediaPlayer player{engine};
};

TEST_P(ProgressiveOverTls, PlaysOnlyFromAServerItCouldVerify)
{
    player.setMedia(factory.createMediaElement({server.url(u"/h4_1.f4v"_s).toString()}));
    if (GetParam().trusted) {
        server.respond(test::response(flv::header() + flv::blankSecond(0)));
        EXPECT_TRUE(test::waitFor([&] { return player.state() == State::Buffering; }));
    } else {
        // Nothing received means that the connection was given up before a request, with its path,
        // was sent.
        EXPECT_EQ(server.receiveUntilClosed(), QByteArray());
        EXPECT_TRUE(test::waitFor([&] { return player.state() == State::PlaybackError; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Certificates, ProgressiveOverTls,
                         testing::ValuesIn(test::kCertificateCases),
                         testing::PrintToStringParamName());

// Letterbox takes the smaller of the ratios 400/200 = 2 and 400/100 = 4, which gives 400 by 200
// with (400 - 200) / 2 = 100 above. Zoom takes the larger, which gives 800 by 400 and reaches 200
// beyond each side. A picture without a size has no ratio, and fills the area.
TEST(ScaleMode, CentresThePictureInTheArea)
{
    const QSizeF picture(200, 100);
    const QRectF area(0, 0, 400, 400);
    EXPECT_EQ(scaledRect(ScaleMode::Stretch, picture, area), area);
    EXPECT_EQ(scaledRect(ScaleMode::Letterbox, picture, area), QRectF(0, 100, 400, 200));
    EXPECT_EQ(scaledRect(ScaleMode::None, picture, area), QRectF(100, 150, 200, 100));
    EXPECT_EQ(scaledRect(ScaleMode::Zoom, picture, area), QRectF(-200, 0, 800, 400));
    EXPECT_EQ(scaledRect(ScaleMode::Zoom, {}, area), area);
}

} // namespace
} // namespace orvelin
