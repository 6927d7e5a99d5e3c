// How long the viewer waits for a picture after choosing a programme, against the engine alone
// handed the same bytes from memory. The development service answers over loopback.
//
// The viewer pauses 30 ms before each load and feeds the engine on a 25 ms tick, so the line before
// the ratio tells how much of the wait has passed before the engine gets its first byte.

#include "bench/Ratio.h"
#include "core/CoreServices.h"
#include "platform/base/LargeBuffers.h"
#include "platform/media/ByteFeed.h"
#include "platform/media/MpvEngine.h"
#include "stream/QivStreamNetStream.h"
#include "support/core/CoreTest.h"
#include "support/host/TestHost.h"
#include "support/player/PlayerRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <functional>
#include <optional>

using namespace orvelin;

namespace {

constexpr int kRounds = 20;
constexpr auto kPatience = 10s;
/// Lets a stream fill its buffer, or wind down, before the next measurement.
constexpr auto kRest = 400ms;

double millisecondsOf(const QElapsedTimer &stopwatch)
{
    return double(stopwatch.nsecsElapsed()) / 1e6;
}

void rest()
{
    QEventLoop loop;
    Timer::singleShot(kRest, &loop, [&] { loop.quit(); });
    loop.exec();
}

/// Milliseconds from `begin` until the first frame of a new stream has reached the window system.
/// The surface says that a frame is shown while it paints it, or once it has put it into the
/// window itself; either way the frame has gone to the window system when the event that showed it
/// has been handled. Waiting for a paint after that would wait for the next frame where nothing
/// else is painted.
std::optional<double> firstFrameAfter(MediaEngine &engine, const std::function<void()> &begin)
{
    QEventLoop loop;
    QObject::connect(&engine, &MediaEngine::frameShown, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    Timer::singleShot(kPatience, &loop, [&] { loop.exit(1); });
    QElapsedTimer stopwatch;
    stopwatch.start();
    begin();
    if (loop.exec() != 0)
        return std::nullopt;
    return millisecondsOf(stopwatch);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does, before anything allocates.
    returnLargeBuffersToTheSystem();
    const QApplication application(argc, argv);
    test::TestService service;
    const QTemporaryDir dataDir;
    test::FakeDesktop desktop;
    test::FakeApplication control;
    const auto host = test::makeHost(desktop, dataDir.path(), service.configuration());

    MpvEngine engine({MpvOptions::Surface::Software, true});
    Stage stage;
    stage.setGeometry(0, 0, 1280, 720);
    stage.show();
    const CoreServices core(*host, stage, control, GlobalConsts::AGENT_RUKSO);
    test::PlayerRig rig(core.context(), service, engine);
    rig.controller.settings.streamCount = SettingsModel().streamCount;

    QByteArray bytes;
    QElapsedTimer sinceRequest;
    QList<double> beforeFeeding;
    const auto keep = [&](QByteArrayView appended) {
        if (bytes.isEmpty())
            beforeFeeding.append(millisecondsOf(sinceRequest));
        bytes.append(appended);
    };
    QObject::connect(&rig.mediaPlayer, &MediaPlayer::stateChanged, &engine,
                     [&](MediaPlayerState state) {
                         if (state != MediaPlayerState::Loading)
                             return;
                         bytes.clear();
                         QObject::connect(rig.shell.getPlayTrait()->netStream(),
                                          &VideoStream::bytesAppended, &engine, keep);
                     });

    QList<double> viewer;
    QList<double> engineAlone;
    for (int round = 0; round < kRounds; ++round) {
        rest();
        const auto zap = firstFrameAfter(engine, [&] {
            sinceRequest.start();
            rig.play(round % 10, 1 + round);
        });
        rest();
        rig.shell.stopPlayback(false);

        const auto feed = std::make_shared<ByteFeed>();
        feed->append(FlvScanner().scan(bytes).media);
        rest();
        const auto bare = firstFrameAfter(engine, [&] {
            engine.openFeed(feed);
            engine.setPaused(false);
        });
        engine.close();

        if (!zap || !bare) {
            std::fprintf(stderr, "No picture came\n");
            return 1;
        }
        viewer.append(*zap);
        engineAlone.append(*bare);
    }
    std::printf("The viewer fed its first byte after %.1f ms\n", median(beforeFeeding));
    bench::printRatio("zap", {"viewer", median(viewer), "ms"},
                      {"engine", median(engineAlone), "ms"});
    return 0;
}
