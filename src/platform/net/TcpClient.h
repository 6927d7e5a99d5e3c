#pragma once

#include "platform/base/Timer.h"
#include "platform/net/NetError.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>

class QTcpSocket;

namespace orvelin {

/// One TCP connection at a time.
///
/// A connection ends with exactly one of `closed` and `failed`, after all its bytes have been
/// delivered, or silently by `close()`. No signal is raised from inside a call, and a receiver may
/// close, reconnect or delete the client.
class TcpClient final : public QObject
{
    Q_OBJECT

public:
    explicit TcpClient(QObject *parent = nullptr);
    ~TcpClient() override;

    /// Applies from the next `connectToHost`; 20 s unless set.
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }

    /// Drops the present connection or attempt, if any, and starts a new one.
    void connectToHost(const QString &host, quint16 port);

    /// Sends at once. Bytes written while not connected are dropped.
    void write(const QByteArray &bytes);

    /// Drops the connection or attempt; nothing more is heard of it.
    void close();

    bool isConnected() const { return m_connected; }
    bool isConnecting() const { return m_socket && !m_connected; }

signals:
    void connected();
    void dataReceived(const QByteArray &bytes);
    /// The peer ended the connection.
    void closed();
    void failed(const orvelin::NetError &error);

private:
    void onConnected();
    void onSocketError();
    void deliver();
    void fail(const NetError &error);

    std::unique_ptr<QTcpSocket> m_socket;
    /// For the trace: host and port of the present connection.
    QString m_peer;
    Timer m_connectTimer;
    std::chrono::milliseconds m_connectTimeout = std::chrono::seconds(20);
    bool m_connected = false;
};

} // namespace orvelin
