/*
 * Runs one connection's requests and hands each accepted record on by signal. Its controller
 * starts a playback, asks for every request, and learns of the end through `requestEnded` and,
 * after a failure, `failed`. A complete batch, a wanted change of server, the response's end, an
 * error and the activity timer all lead to `endRequest`. The position and the batch count outlive
 * a request, so a batch that was cut short goes on where it stopped.
 */
#include "stream/sources/QivStreamSrcWrk.h"

#include "stream/StreamTrace.h"

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

constexpr auto kConnectTimeout = 2500ms;
constexpr auto kActivityTimeout = 3500ms;

} // namespace

QivStreamSrcWrk::QivStreamSrcWrk(QString userAgent)
    : m_userAgent(std::move(userAgent))
    , m_activityTimer(Timer::SingleShot, kActivityTimeout, [this] { endRequest(); })
{
    connect(&m_connection, &StreamConnection::arrived, this, &QivStreamSrcWrk::onArrival);
    connect(&m_connection, &StreamConnection::completed, this, &QivStreamSrcWrk::onCompleted);
    connect(&m_connection, &StreamConnection::failed, this, &QivStreamSrcWrk::onError);
}

// Leaves the batch count and the end-of-stream flag as they are. After a stream that has ended,
// `init` must run first, or the request at the end is refused.
void QivStreamSrcWrk::prepareAndStart_(const QivStreamResource &resource)
{
    abort();
    m_resource = resource.clone();
    // With a count of 0, a batch would be complete before its first record.
    m_resource.seqCount = std::max(resource.seqCount, 1);
    m_position = {.nextSequence = resource.startSec,
                  .timeOffset = resource.seqTimeOffsetInMS,
                  .strict = resource.workerNdx > 0};
    m_started = true;
    setAddress();
    requestNextSeqBatch();
}

bool QivStreamSrcWrk::requestNextSeqBatch()
{
    // Without a time offset the server would answer with a header, which only the first may get.
    const bool lacksTimeOffset = m_resource.workerNdx > 0 && m_position.timeOffset < 0;
    if (m_requestInProgress || !m_started || m_statusEOS || lacksTimeOffset
        || m_position.nextSequence < 0)
        return false;

    // An unfinished batch keeps its count, so that the request below asks only for the rest.
    if (isBatchComplete())
        m_batchSeqsReceived = 0;
    m_requestInProgress = true;
    m_requestStartTime = Clock::uptime();
    m_requestBytesReceived = 0;
    m_requestSeqsReceived = 0;
    m_ioErrCount = 0;
    m_secErrCount = 0;
    m_activityTimer.start();
    setAddress();

    // A batch of 10 with 4 received asks for 6 more, or for 7 if the position begins with a
    // repeat.
    const int repeats = m_position.beginsWithRepeat() ? 1 : 0;
    m_connection.open(
        m_resource,
        {.server = m_server,
         .position = m_position,
         .count = m_resource.seqCount - m_batchSeqsReceived + repeats,
         .workerNumber = workerNumberOf(m_resource),
         .bufferedSeconds = m_resource.netStream ? m_resource.netStream->bufferedSeconds() : 0,
         .userAgent = m_userAgent},
        {.connect = kConnectTimeout});
    return true;
}

void QivStreamSrcWrk::abort()
{
    ++m_playback;
    m_started = false;
    m_requestInProgress = false;
    m_activityTimer.stop();
    m_connection.close();
}

void QivStreamSrcWrk::init()
{
    // A failure is reported once for the connection and once for the request, which can move the
    // next playback on by two servers.
    endRequest();
    endRequest();
    abort();
    m_batchSeqsReceived = 0;
    m_ioErrCount = 0;
    m_secErrCount = 0;
    m_statusEOS = false;
}

bool QivStreamSrcWrk::isBatchComplete() const
{
    return m_started && m_batchSeqsReceived >= m_resource.seqCount;
}

// During a request only the wanted index changes. `onArrival` then finds the two indexes different
// after its next record and ends the request, and `setAddress` takes the new one for the following
// request.
void QivStreamSrcWrk::setNewAddrNdx(int index)
{
    m_newAddrNdx = index;
    if (!m_requestInProgress)
        m_addrInUseNdx = index;
}

// The distance between two sequences of this connection within a batch. With 3 connections it is 3
// when they interleave, but 1 when each fetches a block of neighbours.
int QivStreamSrcWrk::step() const
{
    return m_resource.sequentialBatch ? 1 : m_resource.connectionCount();
}

void QivStreamSrcWrk::setAddress()
{
    if (m_resource.server(m_newAddrNdx).isEmpty())
        m_newAddrNdx = 0;
    m_addrInUseNdx = m_newAddrNdx;
    m_server = ServerAddress::parse(m_resource.server(m_addrInUseNdx), m_connection.variant());
}

void QivStreamSrcWrk::endRequest()
{
    m_connection.close();
    m_activityTimer.stop();
    // The flag is cleared before the signal, so a slot may start the next request from it, and a
    // second call emits no second `requestEnded`. Starting one also clears the error counts that
    // the check below reads.
    if (std::exchange(m_requestInProgress, false))
        emit requestEnded(Clock::uptime() - m_requestStartTime, m_requestSeqsReceived,
                          m_requestBytesReceived);
    if (hasErrors())
        emit failed();
}

void QivStreamSrcWrk::onArrival(const Arrival &arrival)
{
    const unsigned playback = m_playback;
    for (const Sequence &sequence : arrival.sequences) {
        if (sequence.isHeader()) {
            m_position.takeHeader(sequence);
            m_position.strict = true;
            emit seqReceived(sequence);
        } else {
            takeData(sequence);
        }
        // The slot has ended this playback, so the remaining records must not touch the position
        // or counters of a new one.
        if (playback != m_playback)
            return;
        // Records left in this arrival are dropped without advancing the position.
        if (isBatchComplete() || m_newAddrNdx != m_addrInUseNdx)
            return endRequest();
        // Restarted for each record, so the limit applies to the gap between records and not to
        // the whole request.
        m_activityTimer.start();
    }

    if (arrival.fault == Arrival::Fault::BadEndSign) {
        // No error is counted here, so the controller gets `requestEnded` without `failed`.
        m_position.stepBack(step());
        endRequest();
    } else if (arrival.status) {
        // Once set, the flag survives later statuses and blocks further requests until `init`.
        m_statusEOS = m_statusEOS || *arrival.status == GlobalConsts::SESSION_STATUS_EOS;
        emit qivStreamEvent({.eventCode = *arrival.status, .workerNdx = m_resource.workerNdx});
    }
}

void QivStreamSrcWrk::takeData(const Sequence &data)
{
    m_ioErrCount = 0;
    m_secErrCount = 0;
    m_requestBytesReceived += data.payloadSize();
    // Counted for the speed measurement even if the position refuses the record. Only accepted
    // records count towards the batch and are passed on.
    ++m_requestSeqsReceived;
    if (!m_position.takeData(data, step()))
        return;

    ++m_batchSeqsReceived;
    // With 3 connections and batches of 10, the one that has just fetched 0 to 9 stands at 10 and
    // skips 20, to go on at 30.
    if (isBatchComplete() && m_resource.sequentialBatch) // Past the other connections' blocks.
        m_position.nextSequence += m_resource.seqCount * (m_resource.connectionCount() - 1);
    emit seqReceived(data);

    // The first accepted record proves that the transport works, which ends the search and reports
    // it once.
    if (std::exchange(m_resource.protoAutoSelect, false))
        emit protoChanged(transportOf(m_resource, m_connection.variant()));
}

void QivStreamSrcWrk::onCompleted()
{
    // An empty response counts as an error, which makes `endRequest` emit `failed`.
    if (m_requestSeqsReceived == 0) {
        ++m_ioErrCount;
        tryNextTransport();
    }
    endRequest();
}

void QivStreamSrcWrk::onError(const StreamErrorEvent &error)
{
    qCInfo(lcStream) << "Connection" << m_resource.workerNdx << "failed with error" << error.id;
    ++(error.id == StreamErrorEvent::ID_SEC_ERROR ? m_secErrCount : m_ioErrCount);
    // A proxy that turns a transport away with an error page is what the search is for.
    if (error.foreignAnswer)
        tryNextTransport();
    endRequest();
}

void QivStreamSrcWrk::tryNextTransport()
{
    if (!m_resource.protoAutoSelect)
        return;
    // With both flags unset, the first call sets only `useHttpHeader`. The second finds it set and
    // turns on `useUrlStream` too, and further calls change nothing.
    m_resource.useUrlStream = std::exchange(m_resource.useHttpHeader, true);
    qCInfo(lcStream) << "Connection" << m_resource.workerNdx << "tries the next transport:"
                     << (m_resource.useUrlStream ? "an HTTP stream" : "an HTTP head");
}

} // namespace orvelin
