// What it costs to watch a 720p clip: the viewer's engine, fed second by second, against the mpv
// program on the same display. Each runs as a child process, so that the kernel does the counting,
// in `--rounds N` turns.

#include "bench/ReferenceMpv.h"
#include "bench/Rounds.h"
#include "platform/base/LargeBuffers.h"
#include "platform/base/Timer.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/VideoStream.h"
#include "support/base/Files.h"
#include "support/media/Flv.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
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
// The feeder compares this with bufferLength() before each append, so the last piece appended may
// carry the buffer about one second past it.
constexpr double kFeedAheadSeconds = 5;
constexpr int kFramesPerSecond = 25;

int watch(int argc, char **argv)
{
    const QApplication application(argc, argv);
    MpvEngine engine({MpvOptions::Surface::Automatic, true});
    MediaContainer window(engine);
    window.setGeometry(kPlace);
    window.show();

    QList<QByteArray> seconds = test::flv::splitBySecond(test::readFile(QStringLiteral(CLIP_720P)));
    // Worked out before the feeder starts, because feeding empties the list. The last piece is
    // left out of the estimate: 11 pieces give 10 * 25 = 250 frames.
    const qsizetype expectedFrames = (seconds.size() - 1) * kFramesPerSecond;
    int frames = 0;
    // Connected before the player exists, so that the count starts with the first frame.
    QObject::connect(&engine, &MediaEngine::frameShown, &window, [&] { ++frames; });

    MediaPlayer player(engine);
    player.setMedia(test::flv::fedElement());
    VideoStream &stream = *player.media()->netStream();
    Timer feeder(Timer::Repeating, 25ms, [&] {
        // Each tick appends pieces until the buffer is long enough or none are left, so a late
        // tick is made up for by the next one.
        while (!seconds.isEmpty() && stream.bufferLength() < kFeedAheadSeconds)
            stream.appendBytes(seconds.takeFirst());
        // Once the last piece is in, this runs again on every tick until the player stops, so
        // finish() has to bear repeated calls.
        if (seconds.isEmpty())
            stream.finish();
        // Playback that ends or fails leaves the event loop here, and the frame count below tells
        // the two apart.
        if (!player.canPlay())
            QCoreApplication::quit();
    });
    feeder.start();
    QApplication::exec();

    // Dropping frames would be a cheap way to look cheap.
    std::printf("showed %d of about %d frames\n", frames, int(expectedFrames));
    // One frame in ten may be missing: of 250 expected, 225 still pass. The exit code is how the
    // parent's measure() learns of the failure.
    return frames >= expectedFrames * 9 / 10 ? 0 : 1;
}

/// Runs the command to its end. Where `output` is given, what the command prints goes there.
std::optional<bench::Cost> measure(const QStringList &arguments, const QString &output = {})
{
    // Owns the characters that `command` points to, and so has to outlive the spawn. When the
    // vector grows it moves the byte arrays, which keeps their buffers where they are.
    std::vector<QByteArray> words;
    std::vector<char *> command;
    for (const QString &argument : arguments)
        command.push_back(words.emplace_back(argument.toLocal8Bit()).data());
    // posix_spawnp finds the end of the arguments by this null pointer.
    command.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.isEmpty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, QFile::encodeName(output),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // File actions run in the order they were added, so standard output is already the file
        // when standard error is made a copy of it.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // The order matters: wait4 runs only once there is a child, and its usage covers that child
    // alone, not earlier runs. A status of 0 means a normal exit with code 0, so a signal or any
    // other code counts as failure.
    const bool ran =
        posix_spawnp(&child, command[0], &actions, nullptr, command.data(), environ) == 0
        && wait4(child, &status, 0, &usage) >= 0 && status == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) {
        std::fprintf(stderr, "%s did not play the clip\n", command[0]);
        return std::nullopt;
    }
    const auto seconds = [](timeval time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MB.
    return bench::Cost{seconds(usage.ru_utime) + seconds(usage.ru_stime),
                       double(usage.ru_maxrss) / 1024};
}

std::optional<bench::Cost> measureMpv(bench::MpvSettings settings)
{
    // Removed with the log inside when the function returns, so the log is read before that.
    const QTemporaryDir folder;
    const QString output = folder.filePath(u"mpv.log"_s);
    const std::optional<bench::Cost> cost = measure(
        QStringList{u"mpv"_s} + bench::mpvArguments(settings, kPlace, QStringLiteral(CLIP_720P)),
        output);
    // mpv may exit with success and still have copied its frames the slow way, so its log decides
    // whether the cost counts.
    if (cost && !bench::usesSharedMemory(test::readFile(output))) {
        std::fputs(bench::kNoSharedMemory, stderr);
        return std::nullopt;
    }
    return cost;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does, before anything allocates.
    returnLargeBuffersToTheSystem();
    // The parent starts this same executable with --watch for the viewer's turn, so this is
    // settled before the options are parsed.
    if (argc > 1 && std::string_view(argv[1]) == "--watch")
        return watch(argc, argv);
    const std::optional<bench::Comparison> comparison =
        bench::readComparison(std::span(argv + 1, argv + argc));
    if (!comparison || !comparison->word.empty()) {
        std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
        return 2;
    }

    // The benchmark's name, fixed at build time, chooses whether seconds or megabytes are
    // compared; printCost gets both either way.
    constexpr bool timed = std::string_view(BENCHMARK_NAME) == "engine-cpu";
    const auto figure = [](const bench::Cost &cost) {
        return timed ? cost.cpuSeconds : cost.peakMegabytes;
    };
    std::vector<bench::Round> rounds;
    // The three take turns within each round, so that slow drift in the machine's load touches all
    // of them. One failed run ends the program without a summary.
    for (int run = 1; run <= comparison->rounds; ++run) {
        const auto viewer = measure({QString::fromLocal8Bit(argv[0]), u"--watch"_s});
        if (!viewer)
            return 1;
        bench::printCost("viewer", *viewer);
        const auto reference = measureMpv(bench::MpvSettings::Viewers);
        if (!reference)
            return 1;
        bench::printCost("mpv", *reference);
        const auto shipped = measureMpv(bench::MpvSettings::Shipped);
        if (!shipped)
            return 1;
        bench::printCost("mpv-shipped", *shipped);
        rounds.push_back({figure(*viewer), figure(*reference), figure(*shipped)});
    }
    bench::printRounds(BENCHMARK_NAME, rounds, timed ? "s" : "MB");
    return 0;
}
