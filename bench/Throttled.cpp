// Seconds stalled in 30 s of archive when each connection is limited to 0.6 of the bit rate: three
// connections of the own protocol against progressive HTTP.

#include "bench/Ratio.h"
#include "devserver/Flv.h"
#include "platform/base/LargeBuffers.h"
#include "platform/base/Timer.h"
#include "platform/media/MpvEngine.h"
#include "stream/wire/StreamRequest.h"
#include "support/base/Wait.h"
#include "support/stream/StreamRig.h"

#include <QApplication>

#include <clocale>

using namespace orvelin;
using namespace orvelin::test;

namespace {

constexpr int kSeconds = 30;
constexpr double kShareOfBitRate = 0.6;

QString progressiveAddress(const QivStreamResource &resource)
{
    return u"http://%1/h4_!0.f4v?p1=%2%3(%4_%5&p2=%6&p3=0&p4=%7)"_s.arg(
        resource.mainServer_, programFileField(resource.programFile, resource.userID),
        resource.tokenFuncN(), QString::number(resource.userID), resource.miscPars,
        QString::number(resource.startSec), resource.sessionID);
}

/// From the first frame until `kSeconds` have been played, less those seconds.
double secondsStalled(bool progressive)
{
    TestService service;
    const devserver::Recording recording{StreamRig::kChannel, service.state.today().addDays(-1)};
    const qsizetype bytes =
        devserver::flvStream({recording, StreamRig::kStartSec}, kSeconds).size();
    for (devserver::StreamServer *server : service.streamServers())
        server->throttle(int(kShareOfBitRate * double(bytes) / kSeconds));

    MpvEngine engine({.silent = true});
    engine.surface()->resize(640, 360);
    engine.surface()->show();
    StreamRig rig(service, engine);
    if (progressive)
        rig.player.setMedia(rig.factory.createMediaElement({progressiveAddress(rig.resource)}));
    else
        rig.play();

    const auto reach = [&](double seconds) {
        if (!waitFor([&] { return rig.player.streamTime() > seconds; }, 120s))
            qFatal("Playback did not reach %g s", seconds);
        return std::chrono::duration<double>(Clock::uptime()).count() - rig.player.streamTime();
    };
    const double start = reach(0);
    return std::max(reach(kSeconds) - start, 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does, before anything allocates.
    returnLargeBuffersToTheSystem();
    const QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    bench::printRatio("throttled", {"parallel", secondsStalled(false), "s"},
                      {"progressive", secondsStalled(true), "s"});
}
