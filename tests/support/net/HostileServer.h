#pragma once

#include "platform/base/Literals.h"
#include "platform/base/Timer.h"

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

namespace orvelin::test {

/// A loopback server that answers every request by itself, in one hostile way, for as long as its
/// client keeps the connection.
class HostileServer final : public QObject
{
public:
    enum class Behaviour {
        EndlessHead, ///< A status line, then header lines without end.
        EndlessBody, ///< A head without a length, then bytes without end.
        Trickle,     ///< The head's first line, then one byte of header lines a second.
        StatusFlood, ///< `head`, then a stream server's status records without end.
    };

    explicit HostileServer(Behaviour behaviour, QByteArray head = {});

    QUrl url(const QString &target = u"/"_s) const;
    quint16 port() const { return m_server.serverPort(); }

    int connections() const { return m_connections; }
    /// Those that the client has not closed yet.
    int openConnections() const;
    /// Over all connections.
    qint64 bytesSent() const { return m_bytesSent; }

private:
    void serve(QTcpSocket *socket);
    void topUp(QTcpSocket *socket);

    Behaviour m_behaviour;
    QByteArray m_head;
    QTcpServer m_server;
    Timer m_trickle;
    int m_connections = 0;
    qint64 m_bytesSent = 0;
};

/// What the process holds in memory now.
qint64 residentBytes();

} // namespace orvelin::test
