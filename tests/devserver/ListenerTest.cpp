/*
 * Checks that a listener which has shut down refuses connections yet still holds its port, and can
 * take connections there again. Plain Qt sockets play the client and the rival server.
 */
#include "devserver/Listener.h"

#include "devserver/Connection.h"

#include "platform/base/Literals.h"
#include "support/base/Wait.h"

#include <QNetworkProxy>

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace orvelin::devserver {
namespace {

// Returns UnknownSocketError for a connection that succeeded, so callers can compare one value for
// both results.
QAbstractSocket::SocketError connectionTo(quint16 port)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (socket.waitForConnected(5000))
        return QAbstractSocket::UnknownSocketError;
    return socket.error();
}

// The rival is local, so a port it did get is free again on return.
bool anotherServerListensOn(quint16 port)
{
    QTcpServer other;
    other.setProxy(QNetworkProxy::NoProxy);
    return other.listen(QHostAddress::LocalHost, port);
}

// A test that refuses a server's connections must meet a refusal, however busy the machine and
// however many other servers come and go meanwhile: no other server may take the port.
TEST(Listener, KeepsItsPortWhileItRefusesAndTakesItsConnectionsAgainAfter)
{
    Listener listener;
    int accepted = 0;
    QObject::connect(&listener, &Listener::accepted, [&] { ++accepted; });
    ASSERT_TRUE(listener.listen());
    const quint16 port = listener.address().section(u':', 1).toUShort();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(anotherServerListensOn(port));

    // Twice, since the second shutdown starts from a listener that has already resumed once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        listener.shutDown();
        EXPECT_EQ(connectionTo(port), QAbstractSocket::ConnectionRefusedError);
        EXPECT_FALSE(anotherServerListensOn(port));
        Listener second;
        EXPECT_FALSE(second.listen(port));

        ASSERT_TRUE(listener.listen());
        EXPECT_EQ(listener.address(), u"127.0.0.1:%1"_s.arg(port));
        // The signal may arrive after the client has connected, so the count is compared with its
        // earlier value while waiting.
        const int before = accepted;
        EXPECT_EQ(connectionTo(port), QAbstractSocket::UnknownSocketError);
        EXPECT_TRUE(test::waitFor([&] { return accepted > before; }));
        EXPECT_FALSE(anotherServerListensOn(port));
        EXPECT_FALSE(second.listen(port));
    }
}

} // namespace
} // namespace orvelin::devserver
