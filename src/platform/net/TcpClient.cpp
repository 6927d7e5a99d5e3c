/*
 * Runs a QTcpSocket under a connect timer and turns its signals into queued calls of the handlers
 * here. A connect closes what was there, makes a fresh socket and starts the timer, which success
 * stops; an error or time-out closes before it signals. Since receivers may close or delete the
 * client, a handler signals last or checks afterwards that its socket survived.
 */
#include "platform/net/TcpClient.h"

#include "platform/base/Literals.h"
#include "platform/net/NetTrace.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>

namespace orvelin {

TcpClient::TcpClient(QObject *parent)
    : QObject(parent)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &Timer::timeout, this, [this] {
        qCInfo(lcNet).noquote() << "No connection to" << m_peer << "within"
                                << m_connectTimeout.count() << "ms";
        fail({NetError::Kind::Timeout, u"No connection in time"_s});
    });
}

TcpClient::~TcpClient()
{
    close();
}

void TcpClient::connectToHost(const QString &host, quint16 port)
{
    close();
    m_peer = peerOf(host, port);
    m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket *socket = m_socket.get();
    socket->setProxy(QNetworkProxy::NoProxy);

    // Queued to the socket itself: our receivers never run on the socket's stack, so they may
    // destroy it, and whatever it still had to say dies with it.
    const auto relay = [this, socket](auto signal, void (TcpClient::*handler)()) {
        connect(
            socket, signal, socket, [this, handler] { (this->*handler)(); }, Qt::QueuedConnection);
    };
    relay(&QTcpSocket::connected, &TcpClient::onConnected);
    relay(&QTcpSocket::readyRead, &TcpClient::deliver);
    relay(&QTcpSocket::errorOccurred, &TcpClient::onSocketError);

    m_connectTimer.start(m_connectTimeout);
    socket->connectToHost(host, port);
}

void TcpClient::write(const QByteArray &bytes)
{
    // The second test covers the gap in which the socket has already gone down but its queued
    // error has not yet cleared m_connected.
    if (!m_connected || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(bytes);
    m_socket->flush();
}

void TcpClient::close()
{
    m_connectTimer.stop();
    m_connected = false;
    if (m_socket) {
        // Cuts the signals before the destructor runs; calls already queued die with the socket,
        // which is their context object.
        m_socket->disconnect();
        m_socket.reset();
    }
}

void TcpClient::onConnected()
{
    m_connectTimer.stop();
    m_connected = true;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    qCInfo(lcNet).noquote() << "Connected to" << m_peer;
    emit connected();
}

void TcpClient::onSocketError()
{
    // Delivering the last bytes may lead a receiver to close, reconnect or delete the client. The
    // guard is then null, and it is a local, so it can be tested even if the client is gone.
    const QPointer<QTcpSocket> socket = m_socket.get();
    deliver();
    if (!socket)
        return;

    if (socket->error() == QAbstractSocket::RemoteHostClosedError) {
        qCInfo(lcNet).noquote() << m_peer << "ended the connection";
        close();
        emit closed();
    } else {
        qCInfo(lcNet).noquote() << "The connection to" << m_peer
                                << "failed:" << nameOf(socket->error());
        fail({NetError::Kind::Io, socket->errorString()});
    }
}

void TcpClient::deliver()
{
    // An earlier call may have read the bytes that this one was queued for; receivers are spared
    // an empty array.
    if (m_socket->bytesAvailable() > 0)
        emit dataReceived(m_socket->readAll());
}

void TcpClient::fail(const NetError &error)
{
    close();
    emit failed(error);
}

} // namespace orvelin
