// Resident memory after 500 channel changes, each with a visit to the guide, against that after 50.

#include "bench/ProcessCost.h"
#include "bench/Ratio.h"
#include "support/program/ProgramRig.h"

#include <QCoreApplication>

using namespace orvelin;

namespace {

constexpr int kEarly = 50;
constexpr int kLate = 500;
constexpr int kChannels[] = {devserver::kPlainChannel, devserver::kTwoLanguageChannel, 6};
constexpr QRect kInGuideHeader(480, 24, 320, 12);
/// Connections of the stream come and go, and so do the threads of Qt's pools.
constexpr int kFluctuation = 8;

struct Holdings
{
    double megabytes = 0;
    int descriptors = 0;
    int threads = 0;
};

/// Types the channel's number into the guide, and opens the guide again over its picture.
bool changeChannel(test::ProgramRig &rig, int channelId)
{
    rig.typeChannel(channelId);
    const auto plays = [&] {
        return rig.counter().value_or(test::PictureCounter()).channelId == channelId;
    };
    if (!test::waitFor(plays))
        return false;
    const QImage bare = rig.display.grab();
    rig.keys({u"i"_s});
    return test::waitFor([&] { return rig.differs(bare, kInGuideHeader); });
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    test::ProgramRig rig;
    rig.rememberLogin(GlobalConsts::GUI_STYLE_STB);
    rig.start();
    rig.waitUntilReady();

    const bench::ProcessCost process(rig.program);
    Holdings early;
    Holdings late;
    for (int change = 1; change <= kLate; ++change) {
        if (!changeChannel(rig, kChannels[change % std::size(kChannels)])) {
            rig.screenshot(u"soak-failed"_s);
            std::fprintf(stderr, "change %d did not come through\n", change);
            return 1;
        }
        if (change % kEarly != 0)
            continue;
        test::runFor(5s);
        late = {process.residentMegabytes(), process.descriptors(), process.threads()};
        if (change == kEarly)
            early = late;
        std::printf("%3d changes: %.1f MB, %d descriptors, %d threads\n", change, late.megabytes,
                    late.descriptors, late.threads);
        std::fflush(stdout);
    }
    bench::printRatio("soak", {"after500", late.megabytes, "MB"},
                      {"after50", early.megabytes, "MB"});
    const bool flat = late.descriptors <= early.descriptors + kFluctuation
                      && late.threads <= early.threads + kFluctuation;
    return flat ? 0 : 1;
}
