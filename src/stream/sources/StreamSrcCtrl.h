#pragma once

#include "stream/sources/QivSeqCollection.h"
#include "stream/sources/SrcWorker.h"
#include "stream/sources/StreamSource.h"

namespace orvelin {

/// The default source. N workers fetch interleaved batches in lockstep: the first brings the
/// header, from which the others are launched, and a cycle begins only when all have finished the
/// last.
class StreamSrcCtrl final : public StreamSource
{
public:
    StreamSrcCtrl(QivStreamResource &resource, CursorStack &cursors);

    QString getServerInUseAddr() const override;

private:
    struct WorkerStats
    {
        bool isBusy = false;
        int lastSeqCount = 0;
    };

    struct Worker
    {
        LaterPtr<SrcWorker> connection;
        WorkerStats stats;
    };

    Feeder::Policy feedPolicy(int target) const override;
    void startFetching() override;
    void stopFetching() override;
    int queuedSequences() const override { return m_sequenceColl.getLength_(); }

    void refill() override;
    std::optional<Sequence> nextSequence() override { return m_sequenceColl.shift(); }
    bool reportDryStream() override;
    void reportOverrun() override;

    void addWorker();
    void startWorker(int index, qint64 startSec, int timeOffset);
    void launchWorkers();
    void onSeqReceived(int index, const Sequence &sequence);
    bool onBufferSeqsClick();

    QivSeqCollection m_sequenceColl;
    std::vector<Worker> m_workers;
    std::optional<Sequence> m_header;
    Timer m_launchTimer;
    bool m_workersLaunched = false;
    int m_seqCountPerWorker = 1;

    // Kept from one playback to the next.
    int m_lastUsedServerNdx = 0;
    int m_sourceServerFixedNdx = SrcWorker::kNoFixedServer;
};

} // namespace orvelin
