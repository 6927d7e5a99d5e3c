/*
 * Runs the mixed source for a speed test and passes its two counting signals on to callbacks.
 */
#include "stream/QivStreamSourceTest.h"

namespace orvelin {

QivStreamSourceTest::QivStreamSourceTest(QObject *parent)
    : QivStreamSourceMixed(Purpose::SpeedTest, parent)
{
    connect(this, &QivStreamSourceMixed::sequenceCounted, this, [this](int workerNdx) {
        // Calling an empty std::function throws. Checked at each signal, the callback can be set
        // or cleared at any time.
        if (onSeqReceivedCB)
            onSeqReceivedCB(workerNdx);
    });
    connect(this, &QivStreamSourceMixed::bytesArrived, this, [this](qsizetype byteCount) {
        if (onBytesReceivedCB)
            onBytesReceivedCB(byteCount);
    });
}

} // namespace orvelin
