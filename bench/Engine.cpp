// What it costs to watch a 720p clip: the viewer's engine, fed second by second, against the mpv
// program on the same display. Each runs as a child process, so that the kernel does the counting.

#include "bench/Ratio.h"
#include "bench/ReferenceMpv.h"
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

/// Where both show the clip.
constexpr QRect kPlace(0, 0, 1280, 720);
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
    window.setGeometry(kPlace);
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

std::optional<Cost> measure(const QStringList &arguments)
{
    std::vector<QByteArray> words;
    std::vector<char *> command;
    for (const QString &argument : arguments)
        command.push_back(words.emplace_back(argument.toLocal8Bit()).data());
    command.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ)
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

    const auto viewer = measure({QString::fromLocal8Bit(argv[0]), u"--watch"_s});
    const auto mpv = [](bench::MpvSettings settings) {
        return measure(QStringList{u"mpv"_s}
                       + bench::mpvArguments(settings, kPlace, QStringLiteral(CLIP_720P)));
    };
    const auto reference = mpv(bench::MpvSettings::Viewers);
    const auto shipped = mpv(bench::MpvSettings::Shipped);
    if (!viewer || !reference || !shipped)
        return 1;

    if (std::string_view(BENCHMARK_NAME) == "engine-cpu") {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->cpuSeconds, "s"},
                          {"mpv", reference->cpuSeconds, "s"},
                          {"mpv-shipped", shipped->cpuSeconds, "s"});
    } else {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->peakMegabytes, "MB"},
                          {"mpv", reference->peakMegabytes, "MB"},
                          {"mpv-shipped", shipped->peakMegabytes, "MB"});
    }
    return 0;
}
