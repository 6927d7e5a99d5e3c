// What it costs to watch live television in the whole program, against the mpv program showing the
// same stream from a file, at the same size on the same display.

#include "bench/ProcessCost.h"
#include "bench/Ratio.h"
#include "devserver/Flv.h"
#include "support/program/ProgramRig.h"

#include <QCoreApplication>

using namespace orvelin;

namespace {

/// Until the information box and the control bar have gone.
constexpr auto kSettling = 8s;
constexpr auto kMeasured = 30s;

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

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    test::ProgramRig rig;
    rig.rememberLogin(GlobalConsts::GUI_STYLE_STB);
    rig.start();
    rig.waitUntilReady();
    rig.typeChannel(devserver::kPlainChannel);
    const std::optional<Cost> viewer = watch(rig, rig.program);
    rig.powerOff();
    if (!viewer)
        return 1;

    const QString clip = rig.dataDir.filePath(u"stream.flv"_s);
    test::writeFile(clip, devserver::flvStream(*rig.service.mainServer.batches().first().playback,
                                               int(2 * (kSettling + kMeasured).count())));
    QProcess mpv;
    mpv.setProcessEnvironment(rig.environment);
    // Without a graphics card this is the cheapest way in which mpv can show the clip.
    mpv.start(u"mpv"_s,
              {u"--no-config"_s, u"--really-quiet"_s, u"--vo=x11"_s, u"--profile=sw-fast"_s,
               u"--ao=null"_s, u"--geometry=1280x720+0+0"_s, clip});
    mpv.waitForStarted();
    const std::optional<Cost> reference = watch(rig, mpv);
    mpv.kill();
    mpv.waitForFinished();
    if (!reference)
        return 1;

    if (std::string_view(BENCHMARK_NAME) == "playback-cpu") {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->cpuSeconds, "s"},
                          {"mpv", reference->cpuSeconds, "s"});
    } else {
        bench::printRatio(BENCHMARK_NAME, {"viewer", viewer->peakMegabytes, "MB"},
                          {"mpv", reference->peakMegabytes, "MB"});
    }
    return 0;
}
