#pragma once

#include "platform/base/Literals.h"
#include "support/net/TestAuthority.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

namespace orvelin::test {

/// A loopback server whose every move the test makes by hand. It speaks plain TCP, or TLS with one
/// of the test certificates; either way the test reads and writes the plain bytes.
class ScriptedServer final
{
public:
    ScriptedServer();
    explicit ScriptedServer(ServerCertificate certificate);
    ~ScriptedServer();

    quint16 port() const;
    /// An http address, or https for a server with a certificate.
    QUrl url(const QString &target = u"/"_s) const;

    /// Waits for the next connection, and until `marker` has arrived on it.
    QTcpSocket &accept(const QByteArray &marker = "\r\n\r\n");
    /// Answers the next request and closes. Returns what had arrived of the request.
    QByteArray respond(const QByteArray &response, const QByteArray &marker = "\r\n\r\n");
    /// Waits for the next connection to be given up by its client. Returns all that arrived on it.
    QByteArray receiveUntilClosed();

    bool hasPendingConnections() const;
    /// Refuses every connection from now on. The port stays the server's, so no other server on
    /// the machine can answer in its place.
    void close();

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    quint16 m_port = 0;
    int m_holder = -1;
};

/// A whole response, after which the server closes the connection.
QByteArray response(const QByteArray &body, const QByteArray &status = "200 OK");

} // namespace orvelin::test
