/*
 * Plays small clips through the libmpv engine and checks states, positions and the pixels that
 * reach a window. A Television joins window, container, engine and player; a test feeds its stream
 * one or more seconds of a clip whose colour tells the second, so a grabbed picture shows how far
 * playback has come. Time is real here, so results are waited for and times are compared with a
 * tolerance unless playback is paused. Further tests cover quick reloads, damaged streams, refused
 * addresses, what the trace says of an address, and the memory left after many reloads.
 */
#include "platform/media/MpvEngine.h"
#include "platform/media/TracedAddress.h"

#include "platform/media/MediaContainer.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MediaFactory.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoStream.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/Tracing.h"
#include "support/base/Wait.h"
#include "support/media/Flv.h"
#include "support/net/HostileServer.h"
#include "support/net/ScriptedServer.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVELIN_SANITIZED_HEAP
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORVELIN_SANITIZED_HEAP
#endif

namespace orvelin {

// GoogleTest finds this by the namespace of its argument's type, so it stands outside the unnamed
// namespace. The texts also become test names, and so may hold only letters and digits.
static void PrintTo(MpvOptions::Surface surface, std::ostream *out)
{
    // Indexed by the enumerator's value: the names must keep the order of the enum, and a new
    // surface needs one here.
    constexpr const char *kNames[] = {"Automatic", "OpenGl", "Software"};
    *out << kNames[int(surface)];
}

static void PrintTo(const FeedPauses &pauses, std::ostream *out)
{
    *out << "{afterClose " << pauses.afterClose.count() << " ms, inCancel "
         << pauses.inCancel.count() << " ms}";
}

namespace {

namespace flv = test::flv;
using State = MediaPlayerState;
using Surface = MpvOptions::Surface;

/// A window with video, whose right half lies under a half-transparent black pop-up.
struct Television
{
    explicit Television(const MpvOptions &options = {Surface::Software, true})
        : engine(options)
    {
        window.resize(320, 180);
        container->setGeometry(window.rect());
        // Created after the container, so it is stacked above it among the window's children.
        auto *popUp = new QWidget(&window);
        popUp->setGeometry(160, 0, 160, 180);
        popUp->setPalette(QColor(0, 0, 0, 128));
        popUp->setAutoFillBackground(true);
        window.show();
    }

    VideoStream &load()
    {
        player.setMedia(flv::fedElement());
        return *player.media()->netStream();
    }

    // Waits in real time, since libmpv plays at its own pace.
    bool reaches(State state)
    {
        return test::waitFor([&] { return player.state() == state; });
    }

    /// The picture's colour at a point given in units.
    static QColor pixelAt(const QImage &picture, QPoint units)
    {
        // A grabbed picture is addressed in device pixels: at a ratio of 2 the units 80,90 are the
        // pixel 160,180.
        return picture.pixelColor((QPointF(units) * picture.devicePixelRatio()).toPoint());
    }

    // Compares a point in the open left half with one beneath the pop-up, which must be half as
    // bright: a red of 200 in the open allows 98 to 102 when covered. This catches a pop-up
    // blended twice or not at all, as well as a wrong frame.
    bool shows(int second)
    {
        return test::waitFor([&] {
            const QImage picture = window.grab().toImage();
            const QColor open = pixelAt(picture, {80, 90});
            const QColor covered = pixelAt(picture, {240, 90});
            return flv::stepsSecond(open) == second && qAbs(covered.red() - open.red() / 2) <= 2
                   && qAbs(covered.green() - open.green() / 2) <= 2;
        });
    }

    QWidget window;
    MpvEngine engine;
    // The window owns the container and deletes it. As members go in reverse order, that is after
    // the player and the engine are gone.
    MediaContainer *container = new MediaContainer(engine, &window);
    MediaPlayer player{engine};
    const QList<QByteArray> clip = flv::stepsClip();
};

class MpvSurface : public testing::TestWithParam<Surface>
{};

TEST_P(MpvSurface, PlaysPausesStarvesResumesAndClosesUnderATranslucentPopUp)
{
    // Creating a context is the test of whether OpenGL works here; without one this surface cannot
    // be tried.
    if (GetParam() == Surface::OpenGl && !QOpenGLContext().create())
        GTEST_SKIP() << "This platform has no OpenGL; try ORVELIN_TEST_PLATFORM=xcb";
    Television tv({GetParam(), true});
    VideoStream &stream = tv.load();

    // Each round feeds a single second and lets it run out, so the engine must starve and resume
    // each time without a new load.
    for (int second = 0; second < 3; ++second) {
        stream.appendBytes(tv.clip[second]);
        EXPECT_GT(stream.bufferLength(), 0.9);
        ASSERT_TRUE(test::waitFor([&] { return stream.time() > second + 0.1; })) << second;
        ASSERT_TRUE(tv.shows(second)) << second;
        ASSERT_TRUE(tv.reaches(State::Buffering));
        EXPECT_EQ(stream.bufferLength(), 0);
    }

    stream.appendBytes(tv.clip[3] + tv.clip[4] + tv.clip[5] + tv.clip[6]);
    ASSERT_TRUE(tv.reaches(State::Playing));
    tv.player.pause();
    const double pausedAt = stream.time();
    // Longer than a second, so that a picture which ran on would show another colour.
    test::runFor(1200ms);
    EXPECT_EQ(stream.time(), pausedAt);
    // The picture may lag behind the paused position but not lead it: paused at 3.4 it may show
    // second 3 at most, at 3.6 second 4.
    EXPECT_LE(flv::stepsSecond(Television::pixelAt(tv.window.grab().toImage(), {80, 90})),
              int(std::lround(pausedAt)));

    tv.player.play();
    EXPECT_EQ(tv.player.state(), State::Playing);
    ASSERT_TRUE(tv.reaches(State::Buffering));
    // Starved after second 6, the engine keeps the last frame up; only dropping the media below
    // turns the picture black.
    EXPECT_TRUE(tv.shows(6));

    tv.player.setMedia(nullptr);
    EXPECT_TRUE(test::waitFor([&] {
        return Television::pixelAt(tv.window.grab().toImage(), {80, 90}) == Qt::black;
    }));
}

INSTANTIATE_TEST_SUITE_P(Both, MpvSurface, testing::Values(Surface::Software, Surface::OpenGl),
                         testing::PrintToStringParamName());

TEST(MpvEngine, FindsItsOwnWayToKeepTimeAndEndsReady)
{
    Television tv({Surface::Automatic, false});
    tv.player.setMuted(true);
    VideoStream &stream = tv.load();
    stream.appendBytes(tv.clip[0] + tv.clip[1]);
    // Without this the player would wait in Buffering for more bytes and never become Ready.
    stream.finish();
    ASSERT_TRUE(tv.reaches(State::Ready));
    EXPECT_NEAR(stream.time(), 2, 0.5);
}

TEST(MpvEngine, ReportsThePositionOfEachFrameAsItPlays)
{
    Television tv;
    VideoStream &stream = tv.load();
    stream.appendBytes(tv.clip[0] + tv.clip[1] + tv.clip[2] + tv.clip[3] + tv.clip[4]);
    ASSERT_TRUE(test::waitFor([&] { return stream.time() > 0.5; }));

    // Read at every other frame for two seconds, the position steps with the frames, not with
    // libmpv's readings a second apart, and moves at the clock's pace. libmpv's own playback may
    // fall behind the clock on a loaded machine, and the first reading may be a frame old, so the
    // pace is judged over the whole run, widely: a position that stands between readings or runs
    // at another rate is far outside it.
    QElapsedTimer clock;
    clock.start();
    const double start = stream.time();
    std::set<double> positions;
    while (clock.elapsed() < 2000) {
        test::runFor(80ms);
        // The set keeps each position once. Some 25 readings fit into two seconds, and 20 must
        // differ; a position that moved once a second would give about three.
        positions.insert(stream.time() - start);
    }
    const double pace = (stream.time() - start) / (double(clock.elapsed()) / 1000);
    EXPECT_GE(positions.size(), 20U);
    EXPECT_GT(pace, 0.5);
    EXPECT_LT(pace, 1.25);
    // Playback goes on while the window is grabbed, so the next second's colour may already be
    // there.
    EXPECT_TRUE(tv.shows(int(stream.time())) || tv.shows(int(stream.time()) + 1));

    // Paused, it stands; played again, it goes on from there.
    tv.player.pause();
    // Lets the pause take effect before the position that must stand is read.
    test::runFor(200ms);
    const double pausedAt = stream.time();
    test::runFor(600ms);
    EXPECT_EQ(stream.time(), pausedAt);
    tv.player.play();
    ASSERT_TRUE(test::waitFor([&] { return stream.time() > pausedAt + 0.3; }));
    EXPECT_LT(stream.time(), pausedAt + 0.8);
}

// Joins the start of the clip, up to its last codec header, to seconds 7 to 9. The position must
// follow the time stamps and so begin at 7, not at 0.
TEST(MpvEngine, KeepsTheClockOfStreamsThatStartLate)
{
    Television tv;
    VideoStream &stream = tv.load();
    QByteArray head = flv::header();
    FlvScanner scanner;
    // Scanning one byte at a time makes `end` the place where a tag is complete. The four bytes
    // added are the size field that follows each FLV tag. The loop goes on after a match, so the
    // head reaches to the last codec header.
    for (qsizetype end = 1; end <= tv.clip[0].size(); ++end) {
        const auto tags = scanner.scan(tv.clip[0].mid(end - 1, 1)).tags;
        if (!tags.empty() && tags[0].isCodecHeader)
            head = tv.clip[0].left(end + 4);
    }
    stream.appendBytes(head + tv.clip[7] + tv.clip[8] + tv.clip[9]);
    ASSERT_TRUE(test::waitFor([&] { return stream.time() > 0; }));
    EXPECT_GE(stream.time(), 7);
    EXPECT_TRUE(tv.shows(9));
}

/// libmpv closes a stream on its opener thread and cancels it on its core thread, in no fixed
/// order: a cancel can come while the close runs and after it. The pauses widen those windows.
class QuickLoads : public testing::TestWithParam<FeedPauses>
{};

TEST_P(QuickLoads, OnlyTheLastIsHeardFromAndNoStreamStaysOpen)
{
    Television tv({Surface::Software, true, GetParam()});
    for (int load = 0; load < 12; ++load) {
        // From nothing in the first load to 7,700 bytes in the last, with waits from 0 to 55 ms,
        // so that each load is replaced at another stage of opening.
        tv.load().appendBytes(tv.clip[0].left(load * 700));
        test::runFor(load * 5ms);
    }
    // Begun after the quick loads, so an error found here comes either from the last stream or,
    // too late, from one that was replaced.
    const test::SignalLog states(&tv.player, &MediaPlayer::stateChanged);
    tv.load().appendBytes(tv.clip[0] + tv.clip[1]);
    EXPECT_TRUE(tv.shows(1));
    EXPECT_THAT(states.entries(), testing::Not(testing::Contains(State::PlaybackError)));

    tv.player.setMedia(nullptr);
    // The streams are closed on libmpv's threads, so the count reaches zero some time after the
    // media is dropped.
    EXPECT_TRUE(test::waitFor([] { return FeedProtocol::openStreamCount() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, QuickLoads,
                         testing::Values(FeedPauses{}, FeedPauses{.afterClose = 20ms},
                                         FeedPauses{.inCancel = 20ms}),
                         [](const testing::TestParamInfo<FeedPauses> &info) {
                             // Names each case by its pause. The checks run in order, so a case
                             // with both pauses would be named after the first, and names must be
                             // unique.
                             const FeedPauses &pauses = info.param;
                             return pauses.afterClose > 0ms ? "PausedAfterClose"
                                    : pauses.inCancel > 0ms ? "PausedInCancel"
                                                            : "Unpaused";
                         });

TEST(MpvEngine, SurvivesDamagedStreams)
{
    Television tv;
    // A fixed seed, so that each run meets the same noise.
    QRandomGenerator random(7);
    QByteArray noise(4000, 0);
    std::generate(noise.begin(), noise.end(), [&] { return char(random()); });

    // A header with nothing after it, a video tag of noise without a codec header before it, a
    // clip cut off halfway, and one whose last 20 bytes give way to noise.
    const QByteArray cases[] = {
        flv::header(),
        flv::header() + flv::tag(FlvTag::Type::Video, 0ms, "\x17\x01" + noise),
        tv.clip[0].left(tv.clip[0].size() / 2),
        tv.clip[0].chopped(20) + noise,
    };
    for (const QByteArray &bytes : cases) {
        VideoStream &stream = tv.load();
        stream.appendBytes(bytes);
        stream.finish();
        // Damage may be reported as an error or passed over until the stream ends. Both are
        // accepted, but the player must not hang. The same engine is used throughout and must
        // still play a whole clip afterwards.
        EXPECT_TRUE(test::waitFor([&] { return !tv.player.canPlay(); })) << bytes.size();
        EXPECT_THAT(tv.player.state(), testing::AnyOf(State::PlaybackError, State::Ready));
    }

    tv.load().appendBytes(tv.clip[0]);
    EXPECT_TRUE(tv.reaches(State::Playing));
}

TEST(MpvEngine, OpensNoLocalFile)
{
    MpvEngine engine({Surface::Software, true});
    const test::SignalLog failures(&engine, &MediaEngine::failed);
    // Asked of the engine directly, so the refusal does not rest on the factory, which turns local
    // files away as well.
    engine.openAddress(QUrl(u"file:///dev/zero"_s));
    test::settle();
    EXPECT_EQ(failures.count(), 1);
}

TEST(MpvEngine, TracesLibmpvsReasonForAFailureWithoutTheSecretsOfTheAddress)
{
    test::ScriptedServer server(test::ServerCertificate::SelfSigned);
    const test::TraceCapture trace(u"orvelin.media=true"_s);
    MpvEngine engine({Surface::Software, true});
    const test::SignalLog failures(&engine, &MediaEngine::failed);
    // Path, query and password all contain the word "secret", so the one check at the end covers
    // the three of them.
    QUrl address = server.url(u"/secret-path/chnk_1.m3u8"_s);
    address.setQuery(u"p4=secret-token"_s);
    address.setUserInfo(u"user:secret-password"_s);
    engine.openAddress(address);
    ASSERT_TRUE(test::waitFor([&] { return failures.count() == 1; }));

    const QString text = trace.text();
    // libmpv says why, and names the server by its address alone.
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("orvelin.media: mpv error: ["));
    EXPECT_TRUE(text.contains(u"certificate"_s, Qt::CaseInsensitive)) << text;
    EXPECT_TRUE(text.contains(u"https://127.0.0.1:%1"_s.arg(address.port()))) << text;
    EXPECT_FALSE(text.contains(u"secret"_s)) << text;
}

TEST(MpvEngine, CutsEachTracedAddressToItsSchemeHostAndPortAndKeepsWhatFollows)
{
    // Scheme, host and port stay; user, password, path and query go. Within quotes the cut ends at
    // the closing quote, so the words after it remain. Without quotes it ends at a space or the
    // end of the text, and takes a final full stop along.
    const std::pair<QString, QString> cases[] = {
        {u"Error when loading first segment 'http://127.0.0.1:44021/s/chnk_1.ts?p4=t'"_s,
         u"Error when loading first segment 'http://127.0.0.1:44021'"_s},
        {u"Failed to open https://user:pw@tv.example:8443/live?token=t."_s,
         u"Failed to open https://tv.example:8443"_s},
        {u"\"https://tv.example/a?b=c\" refused, then 'rtmp://h:1935/app' too"_s,
         u"\"https://tv.example\" refused, then 'rtmp://h:1935' too"_s},
        // A quote in the query does not end the address early.
        {u"opening 'http://h/p?q='s3cret'' failed"_s, u"opening 'http://h' failed"_s},
        {u"'http://h:80'"_s, u"'http://h:80'"_s},
        {u"unclosed 'http://h/p?q=s3cret next"_s, u"unclosed 'http://h next"_s},
        {u"no address here"_s, u"no address here"_s},
    };
    for (const auto &[message, traced] : cases)
        EXPECT_EQ(withoutPathsAndQueries(message), traced);
}

TEST(MpvEngine, EndsInAnErrorOnAPlaylistFromAServerItCannotVerify)
{
    const test::ManualClock clock; // stands still, so that only the engine can end the load
    test::ScriptedServer server(test::ServerCertificate::SelfSigned);
    Television tv;
    MediaFactory factory;
    tv.player.setMedia(factory.createMediaElement({server.url(u"/chnk_1.m3u8"_s).toString()}));
    // The connection ends before any request is sent, so the server learns nothing of the address.
    EXPECT_EQ(server.receiveUntilClosed(), QByteArray());
    EXPECT_TRUE(tv.reaches(State::PlaybackError));
}

#if defined(__GLIBC__) && !defined(ORVELIN_SANITIZED_HEAP)
/// Counts what the heaps hold unused after a run of reloads, in a process of its own, since the
/// heaps remember every earlier test.
void reloadAndWeighTheHeaps()
{
    constexpr int kReloads = 30;
    test::HostileServer server(test::HostileServer::Behaviour::Trickle);
    Television tv;
    MediaFactory factory;
    for (int load = 1; load <= kReloads; ++load) {
        tv.player.setMedia(factory.createMediaElement({server.url(u"/live.f4v"_s).toString()}));
        // The server counts its connections from the start, so the count equals the number of
        // loads once this one has arrived. Exit code 2 tells a load that never connected from
        // heaps that are too full.
        if (!test::waitFor([&] { return server.connections() == load; }))
            std::_Exit(2);
        // Meanwhile libmpv opens the stream, with its large buffers, and waits for the bytes.
        test::runFor(300ms);
    }
    tv.player.setMedia(nullptr);
    test::runFor(500ms);
    // `fordblks` is what glibc's heaps hold free but have not given back. The limit of 8 MiB over
    // 30 loads leaves about 280 KB for each, so buffers left behind by every load would soon
    // exceed it.
    const std::size_t unused = mallinfo2().fordblks;
    std::fprintf(stderr, "%zu bytes unused in the heaps\n", unused);
    // Ends the process at once, without destructors, so the exit code depends on the figure alone.
    std::_Exit(unused < (std::size_t(8) << 20) ? 0 : 1);
}
#endif

TEST(MpvEngine, ReloadsOfAStreamThatNeverComesLeaveNoBuffersBehindInTheHeaps)
{
#if !defined(__GLIBC__) || defined(ORVELIN_SANITIZED_HEAP)
    GTEST_SKIP() << "The heaps weighed here are glibc's, which a sanitizer replaces";
#else
    // This style starts the program anew for the child instead of only forking, so the child
    // inherits neither the heaps nor the threads of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(reloadAndWeighTheHeaps(), testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace orvelin
