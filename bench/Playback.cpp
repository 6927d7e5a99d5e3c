// What it costs to watch live television in the whole program, against the mpv program showing the
// same stream from a file, at the same size and place on the same display. `bench-playback-cpu web`
// measures the web layout in a page window; by default it is the set-top-box layout.

#include "bench/ProcessCost.h"
#include "bench/Ratio.h"
#include "bench/ReferenceMpv.h"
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

struct Cost
{
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

std::optional<Cost> watch(test::ProgramRig &rig, const QProcess &player)
{
    if (!rig.pictureMoves(devserver::kPlainChannel))
        return std::nullopt;
    test::runFor(kSettling);
    const bench::ProcessCost process(player);
    const Cost cost{process.cpuSecondsDuring(kMeasured), process.peakMegabytes()};
    return rig.pictureMoves(devserver::kPlainChannel) ? std::optional(cost) : std::nullopt;
}

std::optional<Cost> watchWithMpv(test::ProgramRig &rig, bench::MpvSettings settings,
                                 const QString &clip)
{
    QProcess mpv;
    mpv.setProcessEnvironment(rig.environment);
    mpv.start(u"mpv"_s, bench::mpvArguments(settings, rig.videoArea, clip));
    mpv.waitForStarted();
    const std::optional<Cost> cost = watch(rig, mpv);
    mpv.kill();
    mpv.waitForFinished();
    return cost;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const std::optional<Layout> layout = layoutNamed(argc > 1 ? argv[1] : "set-top-box");
    if (!layout) {
        std::fprintf(stderr, "usage: %s [set-top-box|web]\n", argv[0]);
        return 2;
    }
    test::ProgramRig rig;
    rig.videoArea = layout->picture;
    rig.rememberLogin(layout->style);
    rig.start(layout->options);
    rig.waitUntilReady();
    rig.typeChannel(devserver::kPlainChannel);
    const std::optional<Cost> viewer = watch(rig, rig.program);
    rig.powerOff();
    if (!viewer)
        return 1;

    const QString clip = rig.dataDir.filePath(u"stream.flv"_s);
    test::writeFile(clip, devserver::flvStream(*rig.service.mainServer.batches().first().playback,
                                               int(2 * (kSettling + kMeasured).count())));
    const std::optional<Cost> reference = watchWithMpv(rig, bench::MpvSettings::Viewers, clip);
    const std::optional<Cost> shipped = watchWithMpv(rig, bench::MpvSettings::Shipped, clip);
    if (!reference || !shipped)
        return 1;

    if (std::string_view(BENCHMARK_NAME) == "playback-cpu") {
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
