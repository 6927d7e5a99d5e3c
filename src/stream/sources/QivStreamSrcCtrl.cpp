/*
 * Spreads one stream over several connections and merges their sequences in play order. The first
 * connection starts alone; its header gives the start second and time offset from which the others
 * are launched. From then on each refill compares the seconds held with the wanted buffer time,
 * and so decides whether to request batches, measure the server, or return to the main one.
 * Connections report back through signals, which feed the collection, the statistics and the
 * session status. All connections are given the same server index, so a switch moves them
 * together.
 */
#include "stream/sources/QivStreamSrcCtrl.h"

#include "platform/host/ScriptBridge.h"
#include "stream/StreamTrace.h"

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

using namespace GlobalConsts;

/// The most sequences that one batch of all connections spans.
constexpr int SEQ_COUNT_PER_BATCH = 15;

constexpr auto kFeedInterval = 25ms;
constexpr auto kLaunchDelay = 25ms;
constexpr auto kRestAfterError = 700ms;
constexpr auto kMeasuringWindow = 3s;
constexpr auto kShortestStayOffMain = 15s;
/// How much faster than the stream plays a server must deliver.
constexpr double kSpeedMargin = 1.2;

QString userAgentOf(ScriptBridge *page)
{
    const auto answer =
        page ? page->call(u"function(){ return navigator.userAgent; }"_s) : std::nullopt;
    // Collapses line breaks and runs of spaces, so the value stays on one line. No page, no answer
    // or an empty one gives the default agent.
    const QString agent = answer.value_or(Value()).toString().simplified();
    return agent.isEmpty() ? QIVSP_DEFAULT_HTTP_USER_AGENT : agent;
}

} // namespace

QivStreamSrcCtrl::QivStreamSrcCtrl(QivStreamResource &resource, CursorStack &cursors,
                                   ScriptBridge *page)
    : StreamSource(resource, cursors)
    , m_page(page)
    , m_workerLaunchTimer(Timer::SingleShot, kLaunchDelay, [this] { launchWorkers(); })
{}

QString QivStreamSrcCtrl::getServerInUseAddr() const
{
    return m_workers.empty() ? QString() : m_workers.front()->getServerInUseAddr();
}

Feeder::Policy QivStreamSrcCtrl::feedPolicy(int target) const
{
    return {.interval = kFeedInterval, .target = target, .overrunLimit = kRunawayBufferSeconds};
}

void QivStreamSrcCtrl::startFetching()
{
    QivStreamResource &shared = resource();
    // The resource keeps this callback and may call it after the source is gone, hence the weak
    // pointer.
    shared.onBufferSeqsClick = [self = QPointer(this)] {
        return self && self->onBufferSeqsClick();
    };
    // Two thirds of the buffer time, at most 15, is shared out. A buffer time of 30 over 4
    // connections gives 15 / 4 = 3 each; 9 over 8 gives 6 / 8 = 0, raised to 1.
    const int span = int(std::min<double>(shared.bufferTime * 2.0 / 3, SEQ_COUNT_PER_BATCH));
    m_seqCountPerWorker = std::max(span / shared.connectionCount(), 1);

    prepareWorkers();
    m_sequenceColl.init_(shared.connectionCount(), m_seqCountPerWorker, shared.sequentialBatch);

    if (shared.protoAutoSelect) {
        // Both flags off stand for the raw socket, as in onProtoChanged, so the search starts from
        // there.
        shared.useHttpHeader = false;
        shared.useUrlStream = false;
    }
    qCInfo(lcStream) << "Fetching from second" << shared.startSec << "over"
                     << shared.connectionCount() << "connections"
                     << (shared.protoAutoSelect ? "with a transport search" : "");
    ORVELIN_CHECK(!m_workers.empty(), return);
    // Only the first connection starts here, since the others need values from its header.
    startWorker(shared.clone(), 0, shared.startSec, StreamPosition::kNoTimeOffset);
    showServerInUse(m_workers.front()->getAddrInUseNdx());
}

void QivStreamSrcCtrl::stopFetching()
{
    m_workerLaunchTimer.stop();
    for (const Worker &worker : m_workers)
        worker->abort();
    // Leaves no queues at all until the next start. The retry count is kept, so it goes on rising
    // over restarts until the other connections are launched.
    m_sequenceColl = {};
    m_header.reset();
    m_workersLaunched = false;
    m_sessionStatus = SESSION_STATUS_INITIAL;
}

void QivStreamSrcCtrl::prepareWorkers()
{
    for (const Worker &worker : m_workers)
        worker->init();
    // A changed connection count rebuilds all workers; otherwise they are used again with their
    // signals still connected.
    if (std::ssize(m_workers) != resource().connectionCount())
        m_workers.clear();
    while (std::ssize(m_workers) < resource().connectionCount())
        addWorker();
}

void QivStreamSrcCtrl::addWorker()
{
    // The position in the list is also the queue number that the handler below captures, so the
    // workers must keep their order.
    const int index = int(m_workers.size());
    m_workers.push_back(makeLater<QivStreamSrcWrk>(userAgentOf(m_page)));
    QivStreamSrcWrk *worker = m_workers.back().get();
    worker->setNewAddrNdx(m_currAddrInUseNdx);

    connect(worker, &QivStreamSrcWrk::seqReceived, this,
            [this, index](const Sequence &sequence) { onSeqReceived(index, sequence); });
    connect(worker, &QivStreamSrcWrk::requestEnded, this,
            [this](Clock::Duration duration, int sequences, qint64 bytes) {
                m_sequenceColl.addStats(duration, sequences, bytes);
            });
    connect(worker, &QivStreamSrcWrk::failed, this, &QivStreamSrcCtrl::onError);
    connect(worker, &QivStreamSrcWrk::qivStreamEvent, this, &QivStreamSrcCtrl::onSourceStreamEvent);
    connect(worker, &QivStreamSrcWrk::protoChanged, this, &QivStreamSrcCtrl::onProtoChanged);
}

void QivStreamSrcCtrl::startWorker(QivStreamResource copy, int index, qint64 startSec,
                                   int timeOffset)
{
    copy.workerNdx = index;
    copy.startSec = int(startSec);
    copy.seqTimeOffsetInMS = timeOffset;
    copy.seqCount = m_seqCountPerWorker;
    m_workers[index]->prepareAndStart_(copy);
}

void QivStreamSrcCtrl::launchWorkers()
{
    ORVELIN_CHECK(m_header && !m_workers.empty(), return);
    // From the first connection's copy, which holds the transport that brought the header.
    const QivStreamSrcWrk &first = *m_workers.front();
    QivStreamResource copy = first.resource().clone();
    copy.protoAutoSelect = false;
    // Must match the turn length given to the collection, or the rotation would yield sequences
    // out of order.
    const qint64 stride = copy.sequentialBatch ? m_seqCountPerWorker : 1;

    for (int k = 1; k < std::ssize(m_workers); ++k) {
        m_workers[k]->setNewAddrNdx(first.getAddrInUseNdx());
        // With a first sequence of 100 and 3 per worker, the next workers start at 103 and 106.
        // Without sequential batches they start at 101 and 102.
        startWorker(copy, k, m_header->firstSequence() + stride * k, m_header->timeOffset());
    }
    m_ioErrRetryCount = 0;
    m_workersLaunched = true;
}

std::span<const QivStreamSrcCtrl::Worker> QivStreamSrcCtrl::activeWorkers() const
{
    // Until the launch only the first worker takes part, and there must be at least one.
    return std::span(m_workers).first(m_workersLaunched ? m_workers.size() : 1);
}

void QivStreamSrcCtrl::refill()
{
    if (m_sessionStatus == SESSION_STATUS_EOS)
        return;
    const double wanted = resource().bufferTime;
    // With 30 seconds wanted, 12 in the stream and 10 queued, the surplus is -8.
    const double surplus = stream()->bufferLength() + queuedSequences() - wanted;

    // Measuring runs while at least a third of the wanted time is missing, here at -10 or less,
    // because a fuller buffer makes fewer requests and says little about speed.
    const bool wasMeasuring = std::exchange(m_measuring, surplus <= -wanted / 3);
    // Each dip opens a fresh window, so old figures do not count. The server is judged after three
    // seconds, and then the next window begins.
    if (m_measuring && !wasMeasuring) {
        m_sequenceColl.clear();
    } else if (m_measuring && m_sequenceColl.timeSinceCleared() > kMeasuringWindow) {
        checkSwitchServer(false);
        m_sequenceColl.clear();
    }

    if (surplus <= 0)
        scheduleBatches();
    else if (surplus > std::min<double>(SEQ_COUNT_PER_BATCH, wanted) / 5)
        checkSwitchServerToMain();
}

void QivStreamSrcCtrl::scheduleBatches()
{
    const auto isComplete = [](const Worker &worker) { return worker->isBatchComplete(); };
    // Decided once before the loop, as a request made inside it may change what counts as
    // complete. A worker that has finished waits for the rest, while an unfinished one is asked to
    // go on.
    const bool nextCycle = m_workersLaunched && std::ranges::all_of(m_workers, isComplete);
    for (const Worker &worker : activeWorkers()) {
        if (nextCycle || !isComplete(worker))
            worker->requestNextSeqBatch();
    }
}

bool QivStreamSrcCtrl::reportDryStream()
{
    // The initial status means that no connection has given a reason, so the feeder goes on to its
    // end check.
    if (m_sessionStatus == SESSION_STATUS_INITIAL)
        return false;
    raise({.eventCode = m_sessionStatus});
    return true;
}

void QivStreamSrcCtrl::reportOverrun()
{
    ORVELIN_CHECK(!m_workers.empty(), return);
    const QivStreamSrcWrk &first = *m_workers.front();
    qCInfo(lcStream) << "Input errors:" << first.ioErrorCount() << "and" << first.secErrorCount()
                     << "on retry" << m_ioErrRetryCount + 1;
    stopAndRaise({.eventType = QivStreamEvent::TYPE_IO_ERRORS_,
                  .eventCode = first.ioErrorCount(),
                  .data = {first.ioErrorCount(), first.secErrorCount(), ++m_ioErrRetryCount}});
}

int QivStreamSrcCtrl::nextAddrToUseNdx() const
{
    const int next = m_currAddrInUseNdx + 1;
    // Goes from 0 to 1 to 2 and back to 0. An empty entry also leads to 0, so with no server at 1
    // the main one stays, even if there is one at 2.
    return next <= 2 && !resource().server(next).isEmpty() ? next : 0;
}

bool QivStreamSrcCtrl::serverKeepsUp() const
{
    // The statistics are averages of one connection.
    const double share = kSpeedMargin / resource().connectionCount();
    return resource().bitRate > 0 && m_sequenceColl.getBitRate() > resource().bitRate * share
           && m_sequenceColl.getSeqRate() > share;
}

void QivStreamSrcCtrl::checkSwitchServer(bool force)
{
    // A fixed server stays even when the switch is forced.
    if (m_sourceServerFixed || (!force && serverKeepsUp()))
        return;
    if (const int next = nextAddrToUseNdx(); next != m_currAddrInUseNdx)
        switchTo(next);
}

void QivStreamSrcCtrl::checkSwitchServerToMain()
{
    if (!m_sourceServerFixed && m_currAddrInUseNdx != 0
        && Clock::uptime() - m_switchTime >= kShortestStayOffMain)
        switchTo(0);
}

void QivStreamSrcCtrl::switchTo(int index)
{
    qCInfo(lcStream) << "Switching from server" << m_currAddrInUseNdx << "to" << index
                     << resource().server(index);
    m_currAddrInUseNdx = index;
    m_switchTime = Clock::uptime();
    for (const Worker &worker : m_workers)
        worker->setNewAddrNdx(index);
    showServerInUse(index);
    // The new server must not be judged by the figures of the old one.
    m_sequenceColl.clear();
}

bool QivStreamSrcCtrl::onBufferSeqsClick()
{
    m_sourceServerFixed = !m_sourceServerFixed;
    // Has an effect only when the click has released the server; it then moves on to the next one
    // at once. A click that fixes the server keeps the current one.
    checkSwitchServer(true);
    return m_sourceServerFixed;
}

void QivStreamSrcCtrl::onSeqReceived(int index, const Sequence &sequence)
{
    if (sequence.isHeader()) {
        // A retry that had no data yet is answered with the header again.
        if (m_header)
            return;
        m_header = sequence;
        // The timer lets this worker's signal finish before the others are started.
        m_workerLaunchTimer.start();
    }
    m_sequenceColl.push(sequence, index);
}

void QivStreamSrcCtrl::onError()
{
    // Pausing the ticks also delays the retry, because requests are made from refill.
    feeder().rest(kRestAfterError);
    const auto hasFailed = [](const Worker &worker) {
        return !worker->isRequestInProgress() && worker->hasErrors();
    };
    // One connection that is still busy or free of errors is enough to keep the server. If all
    // have failed, the measured rate still decides.
    if (std::ranges::all_of(activeWorkers(), hasFailed))
        checkSwitchServer(false);
}

void QivStreamSrcCtrl::onSourceStreamEvent(const QivStreamEvent &event)
{
    const int status = event.eventCode;
    qCInfo(lcStream) << "Session status" << Qt::hex << Qt::showbase << status;
    if (status == SESSION_STATUS_INITIAL)
        closeAndRaise(event);
    else if (status == SESSION_STATUS_EOS)
        m_sessionStatus = status; // Raised once everything before it has played.
    else if (std::exchange(m_sessionStatus, status) != status)
        stopAndRaise(event);
}

void QivStreamSrcCtrl::onProtoChanged(Transport transport)
{
    qCInfo(lcStream) << "The transport search ended with transport" << int(transport);
    // Stored in the shared resource, so that a restart uses the transport found and does not
    // search again.
    resource().protoAutoSelect = false;
    resource().useHttpHeader = transport != Transport::RawSocket;
    resource().useUrlStream = transport == Transport::UrlStream;
    if (stream())
        emit stream()->qivProtoChangedEvent({int(transport)});
}

} // namespace orvelin
