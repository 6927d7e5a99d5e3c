#pragma once

#include "stream/sources/QivSeqCollection.h"
#include "stream/sources/QivStreamSrcWrk.h"
#include "stream/sources/StreamSource.h"

#include <span>

namespace orvelin {

class ScriptBridge;

/// The callback-driven source. It asks N connections for their batches at each feed tick, judges
/// the speed of the server in use and moves all connections to another together.
class QivStreamSrcCtrl final : public StreamSource
{
public:
    /// The requests carry the user agent of `page`, which is null on a device.
    QivStreamSrcCtrl(QivStreamResource &resource, CursorStack &cursors, ScriptBridge *page);

    QString getServerInUseAddr() const override;

private:
    using Worker = LaterPtr<QivStreamSrcWrk>;

    Feeder::Policy feedPolicy(int target) const override;
    void startFetching() override;
    void stopFetching() override;
    int queuedSequences() const override { return m_sequenceColl.getLength_(); }

    void refill() override;
    std::optional<Sequence> nextSequence() override { return m_sequenceColl.shift(); }
    bool reportDryStream() override;
    void reportOverrun() override;

    void prepareWorkers();
    void addWorker();
    void startWorker(QivStreamResource copy, int index, qint64 startSec, int timeOffset);
    void launchWorkers();
    std::span<const Worker> activeWorkers() const;
    void scheduleBatches();

    int nextAddrToUseNdx() const;
    bool serverKeepsUp() const;
    void checkSwitchServer(bool force);
    void checkSwitchServerToMain();
    /// Also opens a new measuring window.
    void switchTo(int index);
    bool onBufferSeqsClick();

    void onSeqReceived(int index, const Sequence &sequence);
    void onError();
    void onSourceStreamEvent(const QivStreamEvent &event);
    void onProtoChanged(Transport transport);

    ScriptBridge *m_page;
    QivSeqCollection m_sequenceColl;
    std::vector<Worker> m_workers;
    std::optional<Sequence> m_header;
    Timer m_workerLaunchTimer;
    bool m_workersLaunched = false;
    int m_seqCountPerWorker = 1;
    int m_sessionStatus = GlobalConsts::SESSION_STATUS_INITIAL;
    int m_ioErrRetryCount = 0;
    /// The buffer is so short that the server is being measured.
    bool m_measuring = false;

    // Kept from one playback to the next.
    int m_currAddrInUseNdx = 0;
    Clock::Duration m_switchTime{0};
    bool m_sourceServerFixed = false;
};

} // namespace orvelin
