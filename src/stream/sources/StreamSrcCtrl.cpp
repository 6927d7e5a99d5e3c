#include "stream/sources/StreamSrcCtrl.h"

#include "stream/StreamTrace.h"

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kFeedInterval = 25ms;
constexpr int kOverrunMarginSeconds = 10;
constexpr int kLargestBatch = 9;

} // namespace

StreamSrcCtrl::StreamSrcCtrl(QivStreamResource &resource, CursorStack &cursors)
    : StreamSource(resource, cursors)
    , m_launchTimer(Timer::SingleShot, 0ms, [this] { launchWorkers(); })
{}

QString StreamSrcCtrl::getServerInUseAddr() const
{
    const QStringList &servers = resource().serverList;
    QString address = servers.value(m_lastUsedServerNdx);
    if (address.isEmpty())
        address = servers.value(0);
    return address.isEmpty() ? QString()
                             : ServerAddress::parse(address, kMessageDrivenVariant).toString();
}

Feeder::Policy StreamSrcCtrl::feedPolicy(int target) const
{
    return {.interval = kFeedInterval,
            .target = target,
            .overrunLimit = target + kOverrunMarginSeconds,
            .checksEndOnlyWhilePlaying = true};
}

void StreamSrcCtrl::startFetching()
{
    resource().sequentialBatch = false;
    resource().onBufferSeqsClick = [self = QPointer(this)] {
        return self && self->onBufferSeqsClick();
    };

    const int count = resource().connectionCount();
    qCInfo(lcStream) << "Fetching from second" << resource().startSec << "over" << count
                     << "connections";
    m_seqCountPerWorker = std::clamp(resource().bufferTime / count, 1, kLargestBatch);
    m_sequenceColl.init_(count, m_seqCountPerWorker, false);
    while (std::ssize(m_workers) < count)
        addWorker();

    showServerInUse(m_sourceServerFixedNdx == SrcWorker::kNoFixedServer ? -1 : m_lastUsedServerNdx);
    startWorker(0, resource().startSec, StreamPosition::kNoTimeOffset);
}

void StreamSrcCtrl::stopFetching()
{
    m_launchTimer.stop();
    for (const Worker &worker : m_workers)
        worker.connection->release();
    m_workers.clear();
    m_sequenceColl = {};
    m_header.reset();
    m_workersLaunched = false;
}

void StreamSrcCtrl::addWorker()
{
    const int index = int(m_workers.size());
    m_workers.push_back({makeLater<SrcWorker>(resource().tokenGen, m_lastUsedServerNdx)});
    SrcWorker *worker = m_workers.back().connection.get();
    if (m_sourceServerFixedNdx != SrcWorker::kNoFixedServer)
        worker->setFixedServer(m_sourceServerFixedNdx);

    const auto noteServer = [this, worker] {
        m_lastUsedServerNdx = worker->serverNdx();
        showServerInUse(m_lastUsedServerNdx);
    };
    connect(worker, &SrcWorker::seqReceived, this, [=, this](const Sequence &sequence) {
        noteServer();
        onSeqReceived(index, sequence);
    });
    connect(worker, &SrcWorker::completed, this, [=, this](int seqsReceived) {
        noteServer();
        m_workers[index].stats = {.isBusy = false, .lastSeqCount = seqsReceived};
    });
    connect(worker, &SrcWorker::gaveUp, this, [this](int sessStatus) {
        if (stream())
            stream()->sessionStatus = sessStatus;
    });
    connect(worker, &SrcWorker::framingFailed, this, &StreamSource::uncaughtError);
}

void StreamSrcCtrl::startWorker(int index, qint64 startSec, int timeOffset)
{
    WorkerPars pars = resource().getWorkerPars();
    pars.workerNdx = index;
    pars.workerCount = int(m_workers.size());
    pars.startSec = int(startSec);
    pars.seqTimeOffsetInMS = timeOffset;
    pars.seqCount = m_seqCountPerWorker;
    m_workers[index].stats.isBusy = true;
    m_workers[index].connection->fetchFirst(pars);
}

void StreamSrcCtrl::launchWorkers()
{
    ORVELIN_CHECK(m_header, return);
    for (int k = 1; k < std::ssize(m_workers); ++k)
        startWorker(k, qint64(m_header->firstSequence()) + k, m_header->timeOffset());
    m_workersLaunched = true;
}

void StreamSrcCtrl::onSeqReceived(int index, const Sequence &sequence)
{
    if (sequence.isHeader()) {
        // A retry that had no data yet is answered with the header again.
        if (m_header)
            return;
        m_header = sequence;
        m_launchTimer.start();
    }
    m_sequenceColl.push(sequence, index);
}

void StreamSrcCtrl::refill()
{
    if (!m_workersLaunched || stream()->sessionStatus != SESSION_STATUS_INITIAL
        || stream()->bufferLength() + queuedSequences() > resource().bufferTime)
        return;
    const auto isAtWork = [this](const Worker &worker) {
        return worker.stats.isBusy || worker.stats.lastSeqCount < m_seqCountPerWorker;
    };
    if (std::ranges::any_of(m_workers, isAtWork))
        return;
    for (Worker &worker : m_workers) {
        worker.stats.isBusy = true;
        worker.connection->fetchNext();
    }
}

bool StreamSrcCtrl::reportDryStream()
{
    const int status = stream()->sessionStatus;
    if (status == SESSION_STATUS_INITIAL)
        return false;
    if (status == SESSION_STATUS_EOS)
        raise({.eventCode = status});
    else
        stopAndRaise({.eventCode = status});
    return true;
}

void StreamSrcCtrl::reportOverrun()
{
    stopAndRaise({.eventType = QivStreamEvent::TYPE_IO_ERRORS_,
                  .data = {.ioErr = 1, .secErr = 1, .retryCount = 1}});
}

bool StreamSrcCtrl::onBufferSeqsClick()
{
    if (++m_sourceServerFixedNdx >= resource().serverList.size())
        m_sourceServerFixedNdx = SrcWorker::kNoFixedServer;
    for (const Worker &worker : m_workers)
        worker.connection->setFixedServer(m_sourceServerFixedNdx);
    return m_sourceServerFixedNdx != SrcWorker::kNoFixedServer;
}

} // namespace orvelin
