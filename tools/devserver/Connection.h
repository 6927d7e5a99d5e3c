#pragma once

#include "platform/base/Timer.h"

#include <QByteArray>
#include <QObject>

class QTcpSocket;

namespace orvelin::devserver {

/// The server's end of one TCP connection. Deletes itself when the connection ends; whatever serves
/// it should be its child.
class Connection final : public QObject
{
    Q_OBJECT

public:
    /// Takes ownership of `socket`.
    Connection(QTcpSocket *socket, QObject *parent);

    /// What has arrived and not been removed by the reader.
    QByteArray &inbox() { return m_inbox; }

    void send(const QByteArray &bytes);
    /// Closes once everything has been sent, and raises no more `received`.
    void finish();
    void abort();

    /// 0 lifts the limit.
    void throttle(int bytesPerSecond);
    /// Whether enough is waiting to be sent that a producer should wait for `drained`.
    bool isBacklogged() const;

signals:
    void received();
    void drained();

private:
    void onReadyRead();
    void release(qsizetype limit);

    QTcpSocket *m_socket;
    QByteArray m_inbox;
    QByteArray m_outbox;
    Timer m_throttleTimer;
    int m_bytesPerSecond = 0;
    bool m_finishing = false;
};

} // namespace orvelin::devserver
