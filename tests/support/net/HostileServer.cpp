/*
 * Accepts loopback connections and answers each without end, in the manner chosen at construction.
 * The floods feed themselves: a top-up fills the socket's write queue, and each report of written
 * bytes calls for another. The trickle instead has one timer for all connections. Bytes of the
 * endless part are counted when queued, not when the client receives them.
 */
#include "support/net/HostileServer.h"

#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orvelin::test {
namespace {

constexpr qint64 kQueued = 256 * 1024;
constexpr auto kTrickleInterval = 1s;

const QByteArray kStatusLine = "HTTP/1.1 200 OK\r\n";
const QByteArray kHeaderLine = "X-Padding: " + QByteArray(100, 'p') + "\r\n";

} // namespace

HostileServer::HostileServer(Behaviour behaviour, QByteArray head)
    : m_behaviour(behaviour)
    , m_head(std::move(head))
    , m_trickle(Timer::Repeating, kTrickleInterval, [this] {
        // Accepted sockets are children of the server, so this finds them all. Those already
        // disconnected stay in the list until they are deleted, hence the check of the state.
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
            if (socket->state() == QAbstractSocket::ConnectedState) {
                // The running count also picks the byte to send. The line has 113 bytes, so count
                // 113 begins it anew. All connections share the count.
                socket->write(kHeaderLine.mid(int(m_bytesSent % kHeaderLine.size()), 1));
                ++m_bytesSent;
            }
        }
    })
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
}

QUrl HostileServer::url(const QString &target) const
{
    return QUrl(u"http://127.0.0.1:%1%2"_s.arg(port()).arg(target));
}

int HostileServer::openConnections() const
{
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
    return int(std::ranges::count(sockets, QAbstractSocket::ConnectedState, &QTcpSocket::state));
}

void HostileServer::serve(QTcpSocket *socket)
{
    ++m_connections;
    // Drops the request, so that unread input does not pile up in this process and blur a
    // measurement of its memory.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    switch (m_behaviour) {
    case Behaviour::EndlessHead:
        socket->write(kStatusLine);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { topUp(socket); });
        topUp(socket);
        break;
    case Behaviour::EndlessBody:
        // With no length given, only the end of the connection ends the body, so the client has to
        // go on reading.
        socket->write(kStatusLine + "Connection: close\r\n\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { topUp(socket); });
        topUp(socket);
        break;
    case Behaviour::Trickle:
        socket->write(kStatusLine);
        m_trickle.start();
        break;
    case Behaviour::StatusFlood:
        // Only once the request is in: a stream server reads it before it answers.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A request may arrive in several parts. Without this mark each part would send the
            // head again and add another connection to the top-up.
            if (socket->property("answering").toBool())
                return;
            socket->setProperty("answering", true);
            socket->write(m_head);
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { topUp(socket); });
            topUp(socket);
        });
        break;
    }
}

void HostileServer::topUp(QTcpSocket *socket)
{
    static const QByteArray kStatusRecord = QByteArray::fromHex("0f0f0f0f10000000"
                                                                "00020000f0f0f0f0");
    // Header lines are repeated whole, 144 of them in 16272 bytes, so that blocks join up without
    // a broken line.
    const QByteArray block = m_behaviour == Behaviour::EndlessHead
                                 ? kHeaderLine.repeated(16 * 1024 / kHeaderLine.size())
                             : m_behaviour == Behaviour::StatusFlood ? kStatusRecord.repeated(1024)
                                                                     : QByteArray(16 * 1024, 'b');
    // Writing only queues the bytes, so without the limit this loop would not end while the client
    // is connected. The last block may reach past the limit.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kQueued) {
        socket->write(block);
        m_bytesSent += block.size();
    }
}

qint64 residentBytes()
{
    QFile status(u"/proc/self/statm"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    // The second field counts resident pages, so it is multiplied by the page size. A result of 0
    // means that it could not be read.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace orvelin::test
