/*
 * Fetches batches over one connection and keeps at each until it is complete. `fetchNext` opens a
 * batch, `loadFromStream` asks for what it still lacks, and a failure or a short response goes
 * through the retry timer to the next server and back to `loadFromStream`. A session status that
 * makes it give up, a damaged record or a release breaks this loop.
 */
#include "stream/sources/SrcWorker.h"

#include "stream/StreamTrace.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kQuickRetry = 300ms;
constexpr auto kSlowRetry = 1000ms;
constexpr int kQuickRetriesPerServer = 3;
constexpr auto kLongestStayOffMain = 30s;
constexpr auto kTimePerSequence = 1000ms;

} // namespace

SrcWorker::SrcWorker(const TokenGen &tokenGen, int serverNdx)
    : m_retryTimer(Timer::SingleShot, kQuickRetry,
                   [this] {
                       switchServer();
                       loadFromStream();
                   })
    , m_serverNdx(serverNdx)
{
    m_resource.tokenGen = tokenGen;
    connect(&m_connection, &StreamConnection::arrived, this, &SrcWorker::onArrival);
    connect(&m_connection, &StreamConnection::completed, this, &SrcWorker::onCompleted);
    connect(&m_connection, &StreamConnection::failed, this, &SrcWorker::onError);
}

void SrcWorker::fetchFirst(const WorkerPars &pars)
{
    m_resource.initWithWorkerPars(pars);
    // The index is passed explicitly because the default would move on to the next server before
    // the first request.
    switchServer(m_serverNdx);
    m_position = {.nextSequence = pars.startSec,
                  .timeOffset = pars.seqTimeOffsetInMS,
                  .strict = pars.workerNdx > 0};
    fetchNext();
}

// The position is left alone, so the new batch follows on from the last one.
void SrcWorker::fetchNext()
{
    m_batchSeqsReceived = 0;
    m_sessionStatus = SESSION_STATUS_INITIAL;
    m_ioErrorCount = 0;
    m_btErrorCount = 0;
    loadFromStream();
}

void SrcWorker::setFixedServer(int serverNdx)
{
    m_fixedServerNdx = serverNdx;
    switchServer();
}

void SrcWorker::release()
{
    m_released = true;
    closeConnection();
}

void SrcWorker::switchServer(std::optional<int> index)
{
    const int wanted =
        m_fixedServerNdx != kNoFixedServer ? m_fixedServerNdx : index.value_or(m_serverNdx + 1);
    // An index past the end of the list yields an empty address and wraps to 0, as does a fixed
    // server without an address. With 3 servers, the one after 2 is 0.
    m_serverNdx = m_resource.serverList.value(wanted).isEmpty() ? 0 : wanted;
    m_serverSwitchTime = Clock::uptime();
    qCInfo(lcStream) << "A connection takes server" << m_serverNdx
                     << m_resource.serverList.value(m_serverNdx);
}

void SrcWorker::loadFromStream()
{
    // Checked only when a request begins, so a running one is not cut off. A fixed server still
    // wins inside `switchServer`, which then merely renews the switch time.
    if (m_serverNdx > 0 && Clock::uptime() - m_serverSwitchTime > kLongestStayOffMain)
        switchServer(0);

    // The time limit follows from the missing sequences: 5 of them over 3 connections allow 15
    // seconds if the position is strict, else 5.
    const int count = m_resource.seqCount - m_batchSeqsReceived;
    // At the live edge, every N-th sequence takes N seconds to come into being.
    const auto timeout =
        kTimePerSequence * count * (m_position.strict ? m_resource.connectionCount() : 1);
    const QString server = m_resource.serverList.value(m_serverNdx);
    m_connection.open(m_resource,
                      {.server = ServerAddress::parse(server, m_connection.variant()),
                       .position = m_position,
                       .count = count,
                       .workerNumber = workerNumberOf(m_resource)},
                      {.connect = timeout, .fetch = timeout});
}

void SrcWorker::retryLoad(Timer::Duration delay)
{
    qCInfo(lcStream) << "A connection retries in" << delay.count() << "ms, error count"
                     << m_ioErrorCount;
    m_retryTimer.start(delay);
}

void SrcWorker::closeConnection()
{
    m_retryTimer.stop();
    m_connection.close();
}

void SrcWorker::onArrival(const Arrival &arrival)
{
    for (const Sequence &sequence : arrival.sequences) {
        if (sequence.isHeader()) {
            m_position.takeHeader(sequence);
        } else {
            m_position.takeData(sequence, m_resource.connectionCount());
            ++m_batchSeqsReceived;
        }
        emit seqReceived(sequence);
        if (m_released)
            return;
    }
    // Kept until `onCompleted` judges it; an arrival without a status leaves the earlier one
    // standing.
    m_sessionStatus = arrival.status.value_or(m_sessionStatus);

    if (arrival.fault == Arrival::Fault::BadEndSign) {
        closeConnection();
        emit framingFailed(u"SrcWorker: missing endsign"_s);
    } else if (isBatchComplete()) {
        // Not every server ends the response in good time, and the next cycle waits for this one.
        closeConnection();
        // Emitted after the closing, so that a slot may call `fetchNext` at once without its new
        // request being closed.
        emit completed(m_batchSeqsReceived);
    }
}

void SrcWorker::onCompleted()
{
    const bool badToken = m_sessionStatus == SESSION_STATUS_BAD_TOKEN;
    // With 3 servers, the first three bad tokens of a batch are each retried on the next server,
    // and the fourth makes the worker give up.
    if (badToken && ++m_btErrorCount <= serverCount())
        return retryLoad(kSlowRetry);

    if (badToken || m_sessionStatus >= SESSION_STATUS_FIRST_FAULT_CODE) {
        closeConnection();
        emit gaveUp(m_sessionStatus);
    } else {
        // The timer is started before `completed` goes out, so a slot that releases the worker
        // also stops this retry.
        retryLoad(kQuickRetry);
    }
    emit completed(m_batchSeqsReceived);
}

void SrcWorker::onError(const StreamErrorEvent &error)
{
    switch (error.id) {
    case StreamErrorEvent::ID_TIMEOUT:
        return retryLoad(kQuickRetry);
    case StreamErrorEvent::ID_ERROR:
    case StreamErrorEvent::ID_SEC_ERROR:
        // With 2 servers, the first five errors of a batch are retried quickly and the sixth and
        // later ones after a second. Timeouts do not add to this count.
        return retryLoad(++m_ioErrorCount < kQuickRetriesPerServer * serverCount() ? kQuickRetry
                                                                                   : kSlowRetry);
    case StreamErrorEvent::ID_LOAD_ERROR:
        return retryLoad(kSlowRetry);
    }
}

} // namespace orvelin
