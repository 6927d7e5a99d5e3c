#include "devserver/Listener.h"

#include "devserver/Connection.h"
#include "platform/base/Literals.h"

#include <QNetworkProxy>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvelin::devserver {

namespace {

constexpr int kOn = 1;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A socket that listens on the loopback interface at `port`, 0 for any free one; -1 if another
/// socket listens there or holds it. `shared` lets it share the port with sockets of this user that
/// ask for the same, as the holder does.
int listeningSocket(quint16 port, bool shared)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    // As any server does, to bind again beside the closed connections of the last one.
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    if (shared)
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &kOn, sizeof kOn);
    const sockaddr_in address = loopback(port);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

quint16 portOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

} // namespace

int holdPortOf(int listeningSocket)
{
    // The listener may share its port once it is its own; the holder takes no part in reusing
    // addresses, which keeps every socket off the port but those that share it.
    const quint16 port = portOf(listeningSocket);
    if (port == 0 || ::setsockopt(listeningSocket, SOL_SOCKET, SO_REUSEPORT, &kOn, sizeof kOn) != 0)
        return -1;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &kOn, sizeof kOn);
    const sockaddr_in address = loopback(port);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

Listener::Listener()
{
    m_server.setProxy(QNetworkProxy::NoProxy);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            emit accepted(new Connection(socket, this));
    });
}

Listener::~Listener()
{
    m_server.close();
    if (m_holder >= 0)
        ::close(m_holder);
}

bool Listener::listen(quint16 port)
{
    if (m_server.isListening())
        return true;
    const bool first = m_holder < 0;
    const int socket = listeningSocket(first ? port : m_port, !first);
    if (socket < 0)
        return false;
    if (first) {
        m_holder = holdPortOf(socket);
        if (m_holder < 0) {
            ::close(socket);
            return false;
        }
        m_port = portOf(socket);
    }
    if (!m_server.setSocketDescriptor(socket)) {
        ::close(socket);
        return false;
    }
    return true;
}

void Listener::shutDown()
{
    m_server.close();
    for (Connection *connection : connections())
        connection->abort();
}

QString Listener::address() const
{
    return u"127.0.0.1:%1"_s.arg(m_port);
}

QList<Connection *> Listener::connections() const
{
    return findChildren<Connection *>(Qt::FindDirectChildrenOnly);
}

} // namespace orvelin::devserver
