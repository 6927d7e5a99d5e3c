// What it costs to watch live television in the whole program, against the mpv program showing the
// same stream from a file, at the same size and place on the same display. `bench-playback-cpu web`
// measures the web layout in a page window; by default it is the set-top-box layout. `--rounds N`
// sets how often each is measured, in turn.

#include "bench/ProcessCost.h"
#include "bench/ReferenceMpv.h"
#include "bench/Rounds.h"
#include "devserver/Flv.h"
#include "support/program/ProgramRig.h"

#include <QCoreApplication>

#include <string_view>

using namespace orvelin;

namespace {

/// Until the information box and the control bar have gone.
constexpr auto kSettling = 8s;
constexpr auto kMeasured = 30s;

struct Layout
{
    int style;
    QStringList options;
    /// Where the picture lies on the screen.
    QRect picture;
};

std::optional<Layout> layoutNamed(std::string_view name)
{
    if (name == "set-top-box")
        return Layout{GlobalConsts::GUI_STYLE_STB, {}, QRect({}, test::ProgramRig::kScreen)};
    if (name == "web") {
        return Layout{GlobalConsts::GUI_STYLE_WEB,
                      {u"--page"_s, u"https://tv.example/?lang=en"_s, u"--screen"_s, u"1280x720"_s},
                      QRect(0, 64, 915, 515)};
    }
    return std::nullopt;
}

std::optional<bench::Cost> watch(test::ProgramRig &rig, const QProcess &player)
{
    if (!rig.pictureMoves(devserver::kPlainChannel))
        return std::nullopt;
    test::runFor(kSettling);
    const bench::ProcessCost process(player);
    const bench::Cost cost{process.cpuSecondsDuring(kMeasured), process.peakMegabytes()};
    return rig.pictureMoves(devserver::kPlainChannel) ? std::optional(cost) : std::nullopt;
}

std::optional<bench::Cost> watchWithMpv(test::ProgramRig &rig, bench::MpvSettings settings,
                                        const QString &clip)
{
    QProcess mpv;
    mpv.setProcessEnvironment(rig.environment);
    mpv.setProcessChannelMode(QProcess::MergedChannels);
    mpv.start(u"mpv"_s, bench::mpvArguments(settings, rig.videoArea, clip));
    mpv.waitForStarted();
    const std::optional<bench::Cost> cost = watch(rig, mpv);
    mpv.kill();
    mpv.waitForFinished();
    if (!bench::usesSharedMemory(mpv.readAll())) {
        std::fputs(bench::kNoSharedMemory, stderr);
        return std::nullopt;
    }
    return cost;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const std::optional<bench::Comparison> comparison =
        bench::readComparison(std::span(argv + 1, argv + argc));
    const std::optional<Layout> layout =
        comparison ? layoutNamed(comparison->word.empty() ? "set-top-box" : comparison->word)
                   : std::nullopt;
    if (!layout) {
        std::fprintf(stderr, "usage: %s [--rounds N] [set-top-box|web]\n", argv[0]);
        return 2;
    }
    test::ProgramRig rig;
    rig.videoArea = layout->picture;
    rig.rememberLogin(layout->style);
    const QString clip = rig.dataDir.filePath(u"stream.flv"_s);

    constexpr bool timed = std::string_view(BENCHMARK_NAME) == "playback-cpu";
    const auto figure = [](const bench::Cost &cost) {
        return timed ? cost.cpuSeconds : cost.peakMegabytes;
    };
    std::vector<bench::Round> rounds;
    for (int run = 1; run <= comparison->rounds; ++run) {
        rig.start(layout->options);
        rig.waitUntilReady(run);
        rig.typeChannel(devserver::kPlainChannel);
        const std::optional<bench::Cost> viewer = watch(rig, rig.program);
        rig.powerOff();
        if (!viewer)
            return 1;
        bench::printCost("viewer", *viewer);

        if (run == 1) {
            // The stream that the viewer was shown, long enough for mpv's whole watch.
            test::writeFile(clip,
                            devserver::flvStream(*rig.service.mainServer.batches().first().playback,
                                                 int(2 * (kSettling + kMeasured).count())));
        }
        const std::optional<bench::Cost> reference =
            watchWithMpv(rig, bench::MpvSettings::Viewers, clip);
        if (!reference)
            return 1;
        bench::printCost("mpv", *reference);
        const std::optional<bench::Cost> shipped =
            watchWithMpv(rig, bench::MpvSettings::Shipped, clip);
        if (!shipped)
            return 1;
        bench::printCost("mpv-shipped", *shipped);
        rounds.push_back({figure(*viewer), figure(*reference), figure(*shipped)});
    }
    bench::printRounds(BENCHMARK_NAME, rounds, timed ? "s" : "MB");
    return 0;
}
