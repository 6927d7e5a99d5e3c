#pragma once

#include "support/base/Wait.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

namespace orvelin::test {

/// A loopback server whose every move the test makes by hand.
class ScriptedServer final
{
public:
    ScriptedServer() { EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)); }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &target = u"/"_s) const
    {
        return QUrl(u"http://127.0.0.1:%1"_s.arg(port()) + target);
    }

    /// Waits for the next connection, and until `marker` has arrived on it.
    QTcpSocket &accept(const QByteArray &marker = "\r\n\r\n")
    {
        if (!waitFor([this] { return m_server.hasPendingConnections(); }))
            qFatal("Nothing connected");
        QTcpSocket *socket = m_server.nextPendingConnection();
        EXPECT_TRUE(waitFor([&] {
            return marker.isEmpty() || socket->peek(socket->bytesAvailable()).contains(marker);
        }));
        return *socket;
    }

    /// Answers the next request and closes. Returns what had arrived of the request.
    QByteArray respond(const QByteArray &response, const QByteArray &marker = "\r\n\r\n")
    {
        QTcpSocket &socket = accept(marker);
        const QByteArray request = socket.readAll();
        socket.write(response);
        socket.disconnectFromHost();
        return request;
    }

    void close() { m_server.close(); }

private:
    QTcpServer m_server;
};

} // namespace orvelin::test
