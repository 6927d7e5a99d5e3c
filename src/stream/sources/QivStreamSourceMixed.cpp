/*
 * Runs one request at a time and turns what arrives into a queue of playable sequences. An empty
 * queue triggers the next request, which continues from the stored position, so a retry needs no
 * separate path. Completed batches, timer checks and errors all end the request first and then
 * decide whether the next one goes to another server. Emitted signals may restart or delete the
 * object, so the arrival handler compares a playback number before it goes on.
 */
#include "stream/sources/QivStreamSourceMixed.h"

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

constexpr auto kConnectTimeout = 3000ms;
constexpr auto kRequestCheckInterval = 2500ms;
constexpr auto kProtoReportDelay = 300ms;
constexpr int kSmallestBatch = 10;
constexpr int kToleratedSecurityErrors = 3;
/// A response that stalls is given up even where the switching rules would stay for ever.
constexpr int kMostSilentChecks = 4;

} // namespace

QivStreamSourceMixed::QivStreamSourceMixed()
    : QivStreamSourceMixed(Purpose::Playback, nullptr)
{}

QivStreamSourceMixed::QivStreamSourceMixed(Purpose purpose, QObject *parent)
    : QObject(parent)
    , m_purpose(purpose)
    , m_connection(isSpeedTest() ? kSpeedTestVariant : kSingleConnectionVariant)
    , m_requestCheckTimer(Timer::Repeating, kRequestCheckInterval, [this] { checkRequest(); })
    , m_protoReportTimer(Timer::SingleShot, kProtoReportDelay,
                         [this] { emit qivProtoChangedEvent({int(m_transportFound)}); })
{
    connect(&m_connection, &StreamConnection::opened, this, &QivStreamSourceMixed::onOpened);
    connect(&m_connection, &StreamConnection::arrived, this, &QivStreamSourceMixed::onArrival);
    connect(&m_connection, &StreamConnection::completed, this, &QivStreamSourceMixed::onCompleted);
    connect(&m_connection, &StreamConnection::failed, this, &QivStreamSourceMixed::onError);
}

void QivStreamSourceMixed::prepareAndStart_(const QivStreamResource &resource, bool resetToMain)
{
    // Compared before the copy below overwrites the old main server.
    if (resetToMain || m_resource.mainServer_ != resource.mainServer_)
        m_switcher.reset();
    m_resource = resource.clone();
    if (!isSpeedTest())
        m_resource.workerNdx = 0;
    setAddress();
    // Clears the started flag and the old request, so it must come before the flag and the
    // position are set.
    init();
    m_started = true;
    m_position = {.nextSequence = resource.startSec};
    requestSeqBatch();
}

std::optional<Sequence> QivStreamSourceMixed::getSequence()
{
    // The call that finds the queue empty returns nothing even though it starts a request; the
    // caller has to ask again.
    if (m_sequences.empty()) {
        requestSeqBatch();
        return std::nullopt;
    }
    Sequence sequence = std::move(m_sequences.front());
    m_sequences.pop_front();
    return sequence;
}

void QivStreamSourceMixed::init()
{
    // Makes an arrival handler that is still running drop the rest of its sequences.
    ++m_playback;
    endRequest();
    m_protoReportTimer.stop();
    m_sequences.clear();
    m_started = false;
    m_pendingHeader.reset();
    m_statusEOS = false;
    m_ioErrCount = 0;
    m_secErrCount = 0;
}

QString QivStreamSourceMixed::getServerInUseAddr() const
{
    return m_server.host.isEmpty() ? QString() : m_server.toString();
}

void QivStreamSourceMixed::setSequenceCountPerRequest(int count)
{
    m_sequenceCountPerRequest = std::max(count, kSmallestBatch);
}

int QivStreamSourceMixed::bufferedSeconds() const
{
    // Without a stream or its callback nothing counts as buffered. A speed test also reports 0
    // when the source has no sequences left.
    const QivStreamNetStream *stream = m_resource.netStream;
    if (!stream || !stream->getSourceSeqsLeft
        || (isSpeedTest() && stream->getSourceSeqsLeft() == 0))
        return 0;
    return stream->bufferedSeconds();
}

void QivStreamSourceMixed::setAddress()
{
    m_server = ServerAddress::parse(m_switcher.chooseAddress(), m_connection.variant());
}

void QivStreamSourceMixed::requestSeqBatch()
{
    // Callers may ask at each tick; a running request, the end of the stream or a missing start
    // turns the call into nothing.
    if (!m_started || m_requestInProgress || m_statusEOS)
        return;
    m_requestInProgress = true;
    m_request = {.startTime = Clock::uptime()};
    if (!isSpeedTest())
        m_requestCheckTimer.start();
    m_connection.open(m_resource,
                      {.server = m_server,
                       .position = m_position,
                       .count = m_sequenceCountPerRequest,
                       .workerNumber = m_resource.workerNdx,
                       .bufferedSeconds = bufferedSeconds()},
                      {.connect = kConnectTimeout});
}

void QivStreamSourceMixed::endRequest()
{
    m_connection.close();
    m_requestCheckTimer.stop();
    // The request's byte and sequence counts stay, because the rate is calculated after the
    // request has ended.
    m_requestInProgress = false;
}

void QivStreamSourceMixed::checkRequest()
{
    ++m_request.checks;
    // A server that is connected but has sent nothing is given up at the first check. One that has
    // sent data is given up at the fifth check in a row without an arrival, about 12.5 seconds.
    if ((!m_request.hasHeardServer && m_connection.isConnected())
        || ++m_request.silentChecks > kMostSilentChecks)
        endRequest();
    calculateDownloadRate();
    // The first check of a connected request only records the rate, as it has run too briefly to
    // be judged. A request that was just ended no longer counts as connected and is judged at
    // once.
    if (m_request.checks > 1 || !m_connection.isConnected())
        checkSwitchServers(false);
}

void QivStreamSourceMixed::calculateDownloadRate()
{
    m_switcher.recordRate(m_request.bytes, m_request.sequences,
                          Clock::uptime() - m_request.startTime);
}

void QivStreamSourceMixed::checkSwitchServers(bool forced)
{
    // A speed test of a fixed resource stays with its server even when the switch is forced.
    if ((isSpeedTest() && !m_resource.isDynamic)
        || (!forced && m_switcher.shouldStay(bufferedSeconds(), checkBitRate_)))
        return;
    endRequest();
    m_switcher.switchServer();
    // Only the address changes here; the next request opens the connection to it.
    setAddress();
}

void QivStreamSourceMixed::onOpened()
{
    // Restarted here so that the time spent connecting does not lower the measured rate.
    m_request.startTime = Clock::uptime();
    // Without the HTTP header, opening the connection is enough to clear the security errors; with
    // it, they stay until data arrives.
    if (!m_resource.useHttpHeader)
        m_secErrCount = 0;
    if (isSpeedTest())
        m_requestCheckTimer.start();
}

void QivStreamSourceMixed::onArrival(const Arrival &arrival, qsizetype byteCount)
{
    // The weak pointer covers deletion and the number covers a restart inside a signal.
    const auto isCurrent = [self = QPointer(this), playback = m_playback] {
        return self && self->m_playback == playback;
    };
    m_request.hasHeardServer = true;
    m_request.silentChecks = 0;
    emit bytesArrived(byteCount);

    for (const Sequence &sequence : arrival.sequences) {
        if (!isCurrent())
            return;
        if (sequence.isHeader()) {
            takeHeader(sequence);
            continue;
        }
        takeData(sequence);
        emit sequenceCounted(m_resource.workerNdx);
    }
    if (!isCurrent())
        return;

    // Counts what the server sent, including sequences that the position refused, so a batch of
    // repeats still ends.
    if (m_request.sequences >= m_sequenceCountPerRequest) {
        endRequest();
        calculateDownloadRate();
        checkSwitchServers(false);
    }
    if (arrival.fault == Arrival::Fault::BadEndSign) {
        // The next request starts from the position after this step back.
        m_position.stepBack(1);
        endRequest();
    } else if (arrival.status == GlobalConsts::SESSION_STATUS_EOS) {
        // Blocks further requests while queued sequences can still be taken. It is not signalled;
        // the owner reads the flag when its queue is dry.
        m_statusEOS = true;
    } else if (arrival.status) {
        emit qivStreamEvent({.eventCode = *arrival.status, .workerNdx = m_resource.workerNdx});
    }
}

void QivStreamSourceMixed::takeHeader(const Sequence &header)
{
    m_position.takeHeader(header);
    m_position.strict = true;
    // A retry that had no data yet gets a new header, and if it is live a later start, which this
    // form cannot ask to keep. So the one header to be played is the last before the first data.
    if (!m_position.hasPassedData)
        m_pendingHeader = header;
}

void QivStreamSourceMixed::takeData(const Sequence &data)
{
    // Placed directly ahead of the first data, so a header replaced by a retry never enters the
    // queue.
    if (const auto header = std::exchange(m_pendingHeader, std::nullopt))
        m_sequences.push_back(*header);
    if (m_position.takeData(data, 1))
        m_sequences.push_back(data);
    // Any data proves that the server works, even a sequence that is not queued.
    m_ioErrCount = 0;
    m_secErrCount = 0;
    m_request.bytes += data.payloadSize();
    ++m_request.sequences;

    // The first data shows which transport works. Clearing the flag makes this happen once per
    // start, and the report waits for the timer, which a restart cancels.
    if (std::exchange(m_resource.protoAutoSelect, false)) {
        m_transportFound = transportOf(m_resource, m_connection.variant());
        m_protoReportTimer.start();
    }
}

void QivStreamSourceMixed::onCompleted()
{
    endRequest();
    // A server that closes while sequences are queued has done its part. With an empty queue the
    // close counts as an error and forces a switch.
    if (m_sequences.empty()) {
        ++m_ioErrCount;
        checkSwitchServers(true);
    }
}

void QivStreamSourceMixed::onError(const StreamErrorEvent &error)
{
    endRequest();
    if (error.id != StreamErrorEvent::ID_SEC_ERROR)
        ++m_ioErrCount;
    else if (++m_secErrCount <= kToleratedSecurityErrors && m_ioErrCount > 0)
        return;
    checkSwitchServers(true);
}

} // namespace orvelin
