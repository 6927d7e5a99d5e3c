#pragma once

#include "devserver/Listener.h"
#include "devserver/Playlists.h"
#include "devserver/ServiceState.h"
#include "devserver/StreamFaults.h"
#include "devserver/StreamRequest.h"

#include <QObject>

#include <chrono>

namespace orvelin::devserver {

/// One stream server: batches on three transports, progressive and HLS streams, pictures, reports
/// and the command socket, all on one port.
///
/// A malformed request is recorded and its connection closed, over HTTP with status 400. A refused
/// batch gets a status record, any other refused request status 403. Faults last until `heal()`,
/// and apply to responses under way too.
class StreamServer final : public QObject
{
    Q_OBJECT

public:
    /// `state` must outlive the server.
    explicit StreamServer(ServiceState &state);

    bool listen(quint16 port = 0) { return m_listener.listen(port); }
    /// "host:port"
    QString address() const { return m_listener.address(); }

    /// Drops all connections and refuses new ones.
    void refuse() { m_listener.shutDown(); }
    /// Takes requests and sends nothing.
    void staySilent() { m_faults.silent = true; }
    void staySilent(RequestKind kind) { m_faults.silentKinds.insert(kind); }
    /// Closes a socket without an answer, as a firewall would; to HTTP it answers status 403.
    void block(RequestKind kind) { m_faults.blockedKinds.insert(kind); }
    void delayAnswers(std::chrono::milliseconds delay) { m_faults.delay = delay; }
    /// Limits each connection by itself.
    void throttle(int bytesPerSecond);
    /// Ends the next `responses` batches or progressive streams after this many sequences.
    void closeAfter(int sequences, int responses = StreamFaults::kAlways);
    /// Sends this sequence's record with a wrong end sign, once.
    void corruptRecord(int sequence) { m_faults.corruptSequences.insert(sequence); }
    /// Ends each response with this word after `sequences`, and gives it in reply to "S".
    void sendStatus(int word, int sequences = 0);
    void refuseChallenge() { m_faults.refuseChallenge = true; }
    void heal();

    /// Oldest first, with those that were malformed, refused or left unanswered.
    const QList<StreamRequest> &requests() const { return m_requests; }
    QList<StreamRequest> requests(RequestKind kind) const;
    /// The requests of the three batch transports.
    QList<StreamRequest> batches() const;
    void clearRequests() { m_requests.clear(); }
    qsizetype connectionCount() const { return m_listener.connections().size(); }

signals:
    void requestReceived(const orvelin::devserver::StreamRequest &request);

private:
    void readRequest(Connection &connection);
    void take(Connection &connection, StreamRequest request, bool overHttp);
    QByteArray documentFor(StreamRequest &request);
    void startFeed(Connection &connection, const StreamRequest &request);
    void record(const StreamRequest &request);
    void pumpFeeds();

    ServiceState &m_state;
    StreamFaults m_faults;
    Playlists m_playlists;
    QList<StreamRequest> m_requests;
    Listener m_listener;
};

} // namespace orvelin::devserver
