// What it costs to watch a 720p clip: the viewer's engine, fed second by second, against the mpv
// program on the same display. Each runs as a child process, so that the kernel does the counting.

#include "bench/Ratio.h"
#include "platform/base/Timer.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/VideoStream.h"
#include "support/base/Files.h"
#include "support/media/Flv.h"

#include <QApplication>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <vector>

using namespace orvelin;

namespace {

constexpr double kFeedAheadSeconds = 5;
constexpr int kFramesPerSecond = 25;

struct Cost
{
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

int watch(int argc, char **argv)
{
    const QApplication application(argc, argv);
    MpvEngine engine({MpvOptions::Surface::Automatic, true});
    MediaContainer window(engine);
    window.setGeometry(0, 0, 1280, 720);
    window.show();

    QList<QByteArray> seconds = test::flv::splitBySecond(test::readFile(QStringLiteral(CLIP_720P)));
    const qsizetype expectedFrames = (seconds.size() - 1) * kFramesPerSecond;
    int frames = 0;
    QObject::connect(&engine, &MediaEngine::frameShown, &window, [&] { ++frames; });

    MediaPlayer player(engine);
    player.setMedia(test::flv::fedElement());
    VideoStream &stream = *player.media()->netStream();
    Timer feeder(Timer::Repeating, 25ms, [&] {
        while (!seconds.isEmpty() && stream.bufferLength() < kFeedAheadSeconds)
            stream.appendBytes(seconds.takeFirst());
        if (seconds.isEmpty())
            stream.finish();
        if (!player.canPlay())
            QCoreApplication::quit();
    });
    feeder.start();
    QApplication::exec();

    // Dropping frames would be a cheap way to look cheap.
    std::printf("showed %d of about %d frames\n", frames, int(expectedFrames));
    return frames >= expectedFrames * 9 / 10 ? 0 : 1;
}

std::optional<Cost> measure(std::vector<const char *> command)
{
    command.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char **>(command.data()),
                     environ)
        || wait4(child, &status, 0, &usage) < 0 || status != 0) {
        std::fprintf(stderr, "%s did not play the clip\n", command[0]);
        return std::nullopt;
    }
    const auto seconds = [](timeval time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return Cost{seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--watch")
        return watch(argc, argv);

    const auto viewer = measure({argv[0], "--watch"});
    // Without a graphics card this is the cheapest way in which mpv can show the clip.
    const auto reference =
        measure({"mpv", "--no-config", "--really-quiet", "--vo=x11", "--profile=sw-fast",
                 "--ao=null", "--geometry=1280x720+0+0", CLIP_720P});
    if (!viewer || !reference)
        return 1;

    if (std::string_view(BENCHMARK_NAME) == "engine-cpu") {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->cpuSeconds, "s"},
                          {"mpv", reference->cpuSeconds, "s"});
    } else {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->peakMegabytes, "MB"},
                          {"mpv", reference->peakMegabytes, "MB"});
    }
    return 0;
}
