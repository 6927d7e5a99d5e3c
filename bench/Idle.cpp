// CPU time against wall time with the guide open and nothing playing, in the costlier layout.

#include "bench/ProcessCost.h"
#include "bench/Ratio.h"
#include "support/program/ProgramRig.h"

#include <QCoreApplication>

using namespace orvelin;

namespace {

// Lets the work of starting up die down before the count begins.
constexpr auto kSettling = 3s;
constexpr auto kMeasured = 20s;

std::optional<double> idleCpuSeconds(int style, const QStringList &options)
{
    test::ProgramRig rig;
    rig.rememberLogin(style);
    rig.start(options);
    rig.waitUntilReady();
    test::runFor(kSettling);
    const double used = bench::ProcessCost(rig.program).cpuSecondsDuring(kMeasured);
    // A program that died part way would seem to have used little, so its figure is dropped.
    return rig.program.state() == QProcess::Running ? std::optional(used) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // The rig lives inside the call, so the two layouts run one after the other and never share
    // the processor.
    const auto setTopBox = idleCpuSeconds(GlobalConsts::GUI_STYLE_STB, {});
    const auto web =
        idleCpuSeconds(GlobalConsts::GUI_STYLE_WEB, {u"--page"_s, u"https://tv.example/"_s});
    if (!setTopBox || !web)
        return 1;
    std::printf("set-top box %.2f s, web %.2f s\n", *setTopBox, *web);
    // 0.5 s of processor time in the 20 s span gives a ratio of 0.025.
    bench::printRatio("idle", {"cpu", std::max(*setTopBox, *web), "s"},
                      {"wall", double(kMeasured.count()), "s"});
    return 0;
}
