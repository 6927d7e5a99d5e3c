#pragma once

#include "stream/sources/ServerSwitcher.h"
#include "stream/wire/StreamConnection.h"

#include <deque>

namespace orvelin {

/// Fetches batches of consecutive sequences over one connection at a time and queues them. It asks
/// for the next batch when its queue is found empty, and retries without limit. It may be
/// initialised or restarted inside its own signals.
class QivStreamSourceMixed : public QObject
{
    Q_OBJECT

public:
    QivStreamSourceMixed();

    /// Starts on a copy of the resource. With the same main server as last time it goes on with the
    /// server last in use, unless `resetToMain`.
    void prepareAndStart_(const QivStreamResource &resource, bool resetToMain = false);
    std::optional<Sequence> getSequence();
    /// Closes the connection and forgets the playback.
    void init();

    /// "host:port", or empty before the first start.
    QString getServerInUseAddr() const;
    int sequenceCountPerRequest() const { return m_sequenceCountPerRequest; }
    /// At least 10.
    void setSequenceCountPerRequest(int count);
    int ioErrorCount() const { return m_ioErrCount; }
    int secErrorCount() const { return m_secErrCount; }
    bool statusEOS() const { return m_statusEOS; }

    /// The rate in kbit/s that a server must beat to stay in use; 0 while it is unknown.
    double checkBitRate_ = 0;

signals:
    /// Every status but the end of the stream.
    void qivStreamEvent(const orvelin::QivStreamEvent &event);
    void qivProtoChangedEvent(const orvelin::QivProtoChangedEvent &event);
    void bytesArrived(qsizetype count);
    void sequenceCounted(int workerNdx);

protected:
    enum class Purpose { Playback, SpeedTest };

    QivStreamSourceMixed(Purpose purpose, QObject *parent);

    qint64 requestBytesReceived() const { return m_request.bytes; }

private:
    struct Request
    {
        Clock::Duration startTime{0};
        qint64 bytes = 0;
        int sequences = 0;
        bool hasHeardServer = false;
        int checks = 0;
        int silentChecks = 0;
    };

    bool isSpeedTest() const { return m_purpose == Purpose::SpeedTest; }
    int bufferedSeconds() const;
    void setAddress();
    void requestSeqBatch();
    void endRequest();
    void checkRequest();
    void calculateDownloadRate();
    void checkSwitchServers(bool forced);

    void onOpened();
    void onArrival(const Arrival &arrival, qsizetype byteCount);
    void takeHeader(const Sequence &header);
    void takeData(const Sequence &data);
    void onCompleted();
    void onError(const StreamErrorEvent &error);

    Purpose m_purpose;
    QivStreamResource m_resource;
    ServerSwitcher m_switcher{m_resource};
    ServerAddress m_server;
    StreamConnection m_connection;
    StreamPosition m_position;
    std::optional<Sequence> m_pendingHeader;
    std::deque<Sequence> m_sequences;
    int m_sequenceCountPerRequest = 15;

    Request m_request;
    bool m_requestInProgress = false;
    Timer m_requestCheckTimer;
    Timer m_protoReportTimer;
    Transport m_transportFound = Transport::RawSocket;

    bool m_started = false;
    bool m_statusEOS = false;
    int m_ioErrCount = 0;
    int m_secErrCount = 0;
    /// Counts the calls of `init`, so that a handler notices one that happened inside its signal.
    unsigned m_playback = 0;
};

} // namespace orvelin
