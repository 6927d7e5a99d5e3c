/*
 * Connects, writes the identifier, session and command in one text, and reports whichever comes
 * first: data, close or failure. m_callerNotified is never reset, so everything after that is
 * ignored. The address must be set before sendRequest, which connects at once.
 */
#include "player/CommClient.h"

#include "player/CmdExecCln.h"

#include <utility>

namespace orvelin {

CommClient::CommClient(QString sessionUID, QObject *parent)
    : QObject(parent)
    , m_sessuid(std::move(sessionUID))
{
    using Cause = CommResponseEvent::Cause;
    m_socket.setConnectTimeout(CmdExecCln::kTimeout);
    connect(&m_socket, &TcpClient::connected, this,
            [this] { m_socket.write((SOCK_COMM_GUID + m_sessuid + u':' + m_request).toUtf8()); });
    connect(&m_socket, &TcpClient::dataReceived, this,
            [this](const QByteArray &bytes) { notify(QString::fromUtf8(bytes), Cause::Data); });
    connect(&m_socket, &TcpClient::closed, this, [this] { notify({}, Cause::Close); });
    connect(&m_socket, &TcpClient::failed, this, [this] { notify({}, Cause::Error); });
}

void CommClient::sendRequest(const QString &command)
{
    // Kept because it is written only once the connection stands, and the report names it too.
    m_request = command;
    m_socket.connectToHost(m_address.host, m_address.port);
}

void CommClient::notify(const QString &response, CommResponseEvent::Cause cause)
{
    if (!std::exchange(m_callerNotified, true))
        emit commResponseEvent({m_request, response, cause});
}

} // namespace orvelin
