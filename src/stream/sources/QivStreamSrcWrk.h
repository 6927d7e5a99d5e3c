#pragma once

#include "stream/QivStreamResource.h"
#include "stream/wire/StreamConnection.h"

namespace orvelin {

/// One connection of the callback-driven source. It makes a request only when asked, and leaves
/// retries and the choice of server to its controller. The first one also searches for a transport.
/// It may be aborted or restarted inside its own signals, but must be deleted only later.
class QivStreamSrcWrk final : public QObject
{
    Q_OBJECT

public:
    explicit QivStreamSrcWrk(QString userAgent);

    /// Starts a playback at the resource's `startSec` and `seqTimeOffsetInMS`, in batches of
    /// `seqCount`.
    void prepareAndStart_(const QivStreamResource &resource);
    /// Goes on with the batch, or begins the next if it is complete. False if no request started.
    bool requestNextSeqBatch();
    /// Ends the request without a word. Its error counts stay until `init`.
    void abort();
    /// Forgets the playback, but not the server in use.
    void init();

    bool isBatchComplete() const;
    bool isRequestInProgress() const { return m_requestInProgress; }
    /// Whether the last request failed.
    bool hasErrors() const { return m_ioErrCount > 0 || m_secErrCount > 0; }
    int ioErrorCount() const { return m_ioErrCount; }
    int secErrorCount() const { return m_secErrCount; }
    const QivStreamResource &resource() const { return m_resource; }

    /// Taken at once while idle, else after the next record.
    void setNewAddrNdx(int index);
    int getAddrInUseNdx() const { return m_addrInUseNdx; }
    QString getServerInUseAddr() const { return m_server.toString(); }

signals:
    void seqReceived(const orvelin::Sequence &sequence);
    void requestEnded(orvelin::Clock::Duration duration, int sequences, qint64 bytes);
    /// Follows every end of a request, and `init`, while `hasErrors`.
    void failed();
    void protoChanged(orvelin::Transport transport);
    void qivStreamEvent(const orvelin::QivStreamEvent &event);

private:
    int step() const;
    void setAddress();
    void endRequest();
    void onArrival(const Arrival &arrival);
    void takeData(const Sequence &data);
    void onCompleted();
    void onError(const StreamErrorEvent &error);
    void tryNextTransport();

    QString m_userAgent;
    QivStreamResource m_resource;
    StreamConnection m_connection{kCallbackDrivenVariant};
    StreamPosition m_position;
    Timer m_activityTimer;
    bool m_started = false;
    bool m_statusEOS = false;
    int m_batchSeqsReceived = 0;
    /// Counts the aborts, so that a handler notices one that happened inside its signal.
    unsigned m_playback = 0;

    ServerAddress m_server;
    int m_addrInUseNdx = 0;
    int m_newAddrNdx = 0;

    // Of the current or last request.
    bool m_requestInProgress = false;
    Clock::Duration m_requestStartTime{0};
    qint64 m_requestBytesReceived = 0;
    int m_requestSeqsReceived = 0;
    int m_ioErrCount = 0;
    int m_secErrCount = 0;
};

} // namespace orvelin
