/*
 * Buffers both directions of a socket and limits how fast it sends. Outgoing bytes pass through
 * the outbox, and release() alone moves them to the socket: at once without a throttle, or in
 * portions on a timer with one. Closing goes through release() as well, so finish() can be called
 * while bytes are still waiting.
 */
#include "devserver/Connection.h"

#include <QTcpSocket>

namespace orvelin::devserver {
namespace {

// Limits what the reader leaves unread; beyond it the connection is aborted.
constexpr qsizetype kMaxInbox = 1024 * 1024;
constexpr int kBacklog = 64 * 1024;
constexpr std::chrono::milliseconds kThrottleTick{50};
constexpr int kTicksPerSecond = std::chrono::seconds(1) / kThrottleTick;

} // namespace

Connection::Connection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Loopback would otherwise swallow minutes of a stream that nobody reads.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 2 * kBacklog);
    connect(socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
    // Queued, so that a producer that sends more on `drained` does not run inside the write that
    // caused it.
    connect(socket, &QTcpSocket::bytesWritten, this, &Connection::drained, Qt::QueuedConnection);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // At 10000 bytes a second each of the 20 ticks sends 500. The minimum of 1 keeps a rate below
    // 20 from rounding to 0 and stalling.
    connect(&m_throttleTimer, &Timer::timeout, this,
            [this] { release(std::max(1, m_bytesPerSecond / kTicksPerSecond)); });
}

void Connection::send(const QByteArray &bytes)
{
    m_outbox += bytes;
    if (m_bytesPerSecond == 0)
        release(m_outbox.size());
}

void Connection::finish()
{
    m_finishing = true;
    // Sends nothing by itself: it closes at once if the outbox is empty, and otherwise a later
    // release() does.
    release(0);
}

void Connection::abort()
{
    m_finishing = true;
    m_socket->abort();
    // A socket that is already closed emits no `disconnected`, so deletion is asked for here too.
    // Asking twice does no harm.
    deleteLater();
}

void Connection::throttle(int bytesPerSecond)
{
    m_bytesPerSecond = bytesPerSecond;
    if (bytesPerSecond > 0) {
        m_throttleTimer.start(kThrottleTick);
    } else {
        m_throttleTimer.stop();
        release(m_outbox.size());
    }
}

bool Connection::isBacklogged() const
{
    // A lost connection counts as backlogged, which stops a producer from filling an outbox that
    // can no longer empty.
    return m_socket->state() != QAbstractSocket::ConnectedState
           || m_outbox.size() + m_socket->bytesToWrite() >= kBacklog;
}

void Connection::onReadyRead()
{
    m_inbox += m_socket->readAll();
    if (m_inbox.size() > kMaxInbox)
        abort();
    else if (!m_finishing)
        emit received();
}

void Connection::release(qsizetype limit)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (const qsizetype size = std::min(limit, m_outbox.size()); size > 0) {
        m_socket->write(m_outbox.constData(), size);
        m_outbox.remove(0, size);
        m_socket->flush();
    }
    // disconnectFromHost() still writes what the socket itself has buffered before it closes.
    if (m_finishing && m_outbox.isEmpty())
        m_socket->disconnectFromHost();
}

} // namespace orvelin::devserver
