#pragma once

#include "stream/QivStreamResource.h"
#include "stream/wire/StreamConnection.h"

namespace orvelin {

/// One connection of the message-driven source, for one playback. It fetches a batch of every N-th
/// sequence when told to, and retries and changes servers by itself for as long as it takes.
class SrcWorker final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNoFixedServer = -1;

    SrcWorker(const TokenGen &tokenGen, int serverNdx);

    void fetchFirst(const WorkerPars &pars);
    void fetchNext();
    /// Keeps to this server from the next request on. Lifting that moves on to the next server.
    void setFixedServer(int serverNdx);
    /// Afterwards it is silent. It may be called inside the worker's own signals.
    void release();

    int serverNdx() const { return m_serverNdx; }

signals:
    void seqReceived(const orvelin::Sequence &sequence);
    /// A response has ended. If the batch is short, the worker is still at it unless it gave up.
    void completed(int seqsReceived);
    /// The worker gives the batch up because of this session status.
    void gaveUp(int sessStatus);
    /// A record was damaged. The worker makes no further request.
    void framingFailed(const QString &text);

private:
    bool isBatchComplete() const { return m_batchSeqsReceived >= m_resource.seqCount; }
    int serverCount() const { return int(m_resource.serverList.size()); }
    void switchServer(std::optional<int> index = std::nullopt);
    void loadFromStream();
    void retryLoad(Timer::Duration delay);
    void closeConnection();

    void onArrival(const Arrival &arrival);
    void onCompleted();
    void onError(const StreamErrorEvent &error);

    QivStreamResource m_resource;
    StreamConnection m_connection{kMessageDrivenVariant};
    StreamPosition m_position;
    Timer m_retryTimer;
    bool m_released = false;

    int m_serverNdx = 0;
    int m_fixedServerNdx = kNoFixedServer;
    Clock::Duration m_serverSwitchTime{0};

    // Of the current batch.
    int m_batchSeqsReceived = 0;
    int m_sessionStatus = GlobalConsts::SESSION_STATUS_INITIAL;
    int m_ioErrorCount = 0;
    int m_btErrorCount = 0;
};

} // namespace orvelin
