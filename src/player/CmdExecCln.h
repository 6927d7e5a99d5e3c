#pragma once

#include "platform/base/Timer.h"
#include "platform/net/TcpClient.h"
#include "player/CommResponseEvent.h"
#include "stream/wire/StreamRequest.h"

#include <QStringList>

namespace orvelin {

/// The command socket: one connection to a stream server, opened on demand and kept, over which
/// queued commands go one at a time. Nothing frames the texts, so each arrival is one reply; one
/// longer than a reply can be fails the command as an I/O error and drops the connection.
class CmdExecCln final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto SOCK_COMM_EXEC_GUID = "{531FFC6F-9348-4132-8BFE-E9E57450BC8A}"_L1;
    static constexpr auto SOCK_CMD_GET_FIRSTSEQNDX = "O"_L1;
    static constexpr auto SOCK_CMD_PLAY_ = "P"_L1;
    static constexpr auto SOCK_CMD_PAUSE = "A"_L1;
    static constexpr auto SOCK_CMD_GET_SESS_STATUS = "S"_L1;
    static constexpr auto SOCK_CMD_GET_SRV_STATUS = "R"_L1;
    static constexpr auto SOCK_CMD_CHALLENGE_RESPONSE = "!"_L1;
    /// For connecting, and then again for the reply.
    static constexpr auto kTimeout = 3s;

    explicit CmdExecCln(QObject *parent = nullptr);

    void setSessionUID(const QString &sessionUID) { m_sessuid = sessionUID; }
    /// "host" or "host:port". A change closes the connection.
    void setAddress(const QString &address);

    /// Queues the command in place of any with the same letter. An urgent one is written at once,
    /// past the queue, and its reply is not waited for.
    void sendRequest(const QString &command, bool urgent);
    /// Nothing more is heard of the commands given so far.
    void clearRequestQueue();

    bool isConnected() const { return m_socket.isConnected(); }
    /// Keeps the queue. A command that awaits its reply fails when its time is up.
    void close() { m_socket.close(); }

signals:
    /// At most once for each command that has left the queue.
    void commResponseEvent(const orvelin::CommResponseEvent &event);

private:
    bool removeQueued(QChar letter);
    void processQueue();
    void sendHead();
    void write();
    void onConnected();
    void onData(const QByteArray &bytes);
    void fail(CommResponseEvent::Cause cause);
    void notify(const QString &response, CommResponseEvent::Cause cause);

    TcpClient m_socket;
    ServerAddress m_address;
    QString m_sessuid;
    QString m_request;
    QStringList m_requestQueue;
    bool m_requestInProgress = false;
    bool m_callerNotified = false;
    Timer m_sendTimer;
    Timer m_replyTimer;
};

} // namespace orvelin
