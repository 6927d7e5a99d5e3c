/*
 * Sends queued commands one at a time over a kept connection. sendRequest queues, the send timer
 * leads to sendHead, and onData matches the reply, reports it and starts the next.
 * m_requestInProgress holds back the queue meanwhile, and m_callerNotified limits each command to
 * one report. Any failure drops the connection and the whole queue.
 */
#include "player/CmdExecCln.h"

#include <utility>

namespace orvelin {

namespace {

using Cause = CommResponseEvent::Cause;

constexpr auto kSendDelay = 10ms;
/// A reply is a letter and a few numbers. Anything much longer comes from no server of ours, and
/// reading on would only keep us busy for as long as it sends.
constexpr qsizetype kLongestReply = 4 * 1024;

} // namespace

CmdExecCln::CmdExecCln(QObject *parent)
    : QObject(parent)
    , m_sendTimer(Timer::SingleShot, kSendDelay, [this] { sendHead(); })
    , m_replyTimer(Timer::SingleShot, kTimeout, [this] { fail(Cause::Error); })
{
    m_socket.setConnectTimeout(kTimeout);
    connect(&m_socket, &TcpClient::connected, this, &CmdExecCln::onConnected);
    connect(&m_socket, &TcpClient::dataReceived, this, &CmdExecCln::onData);
    connect(&m_socket, &TcpClient::closed, this, [this] { fail(Cause::Close); });
    connect(&m_socket, &TcpClient::failed, this, [this] { fail(Cause::Error); });
}

void CmdExecCln::setAddress(const QString &address)
{
    const ServerAddress parsed = ServerAddress::parse(address, {});
    if (std::exchange(m_address, parsed).toString() != parsed.toString())
        close();
}

void CmdExecCln::sendRequest(const QString &command, bool urgent)
{
    if (command.isEmpty())
        return;
    if (urgent) {
        // Set before write, because onConnected sends m_request if the connection has yet to open.
        m_request = command;
        write();
        return;
    }
    // With S1 and P2 queued, a new S3 leaves P2, S3: the newcomer goes to the end, not into the
    // old place.
    removeQueued(command.front());
    m_requestQueue.append(command);
    processQueue();
}

void CmdExecCln::clearRequestQueue()
{
    m_requestQueue.clear();
    m_requestInProgress = false;
    // Silences a later close or failure of a command already sent.
    m_callerNotified = true;
    m_sendTimer.stop();
    m_replyTimer.stop();
}

bool CmdExecCln::removeQueued(QChar letter)
{
    return m_requestQueue.removeIf(
        [letter](const QString &text) { return text.front() == letter; });
}

void CmdExecCln::processQueue()
{
    if (m_requestInProgress || m_requestQueue.isEmpty())
        return;
    m_requestInProgress = true;
    m_sendTimer.start();
}

void CmdExecCln::sendHead()
{
    if (m_requestQueue.isEmpty()) {
        m_requestInProgress = false;
        return;
    }
    m_callerNotified = false;
    // Written again after a reply to something else, a command keeps the time it had: a server
    // that answers beside the point must not keep it waiting for ever.
    const bool again = m_replyTimer.isActive() && m_request == m_requestQueue.first();
    // The command stays in the queue until a reply with its letter removes it, so an unrelated
    // reply makes it go out again.
    m_request = m_requestQueue.first();
    if (!again)
        m_replyTimer.start();
    write();
}

void CmdExecCln::write()
{
    if (m_socket.isConnected())
        m_socket.write(m_request.toUtf8());
    else if (!m_socket.isConnecting())
        m_socket.connectToHost(m_address.host, m_address.port);
}

void CmdExecCln::onConnected()
{
    // Connecting has used up part of the time, so the reply gets a full 3 seconds. An urgent
    // command alone has no timer running.
    if (m_replyTimer.isActive())
        m_replyTimer.start();
    // Only the first text on a connection carries the identifier and session; write sends the bare
    // command.
    m_socket.write((SOCK_COMM_EXEC_GUID + m_sessuid + u':' + m_request).toUtf8());
}

void CmdExecCln::onData(const QByteArray &bytes)
{
    if (bytes.size() > kLongestReply) {
        fail(Cause::Error);
        return;
    }
    const QString response = QString::fromUtf8(bytes);
    // Removal comes before the report, so a handler may queue the same letter again without losing
    // it.
    if (!response.isEmpty() && removeQueued(response.front())) {
        m_replyTimer.stop();
        notify(response, Cause::Data);
    }
    m_requestInProgress = false;
    processQueue();
}

void CmdExecCln::fail(Cause cause)
{
    // clearRequestQueue marks the caller as notified, which would swallow this very failure, so
    // the flag is put back.
    const bool notified = m_callerNotified;
    close();
    clearRequestQueue();
    m_callerNotified = notified;
    notify({}, cause);
}

void CmdExecCln::notify(const QString &response, Cause cause)
{
    if (!std::exchange(m_callerNotified, true))
        emit commResponseEvent({m_request, response, cause});
}

} // namespace orvelin
