#include "devserver/Listener.h"

#include "devserver/Connection.h"
#include "platform/base/Literals.h"

#include <QNetworkProxy>

namespace orvelin::devserver {

Listener::Listener()
{
    m_server.setProxy(QNetworkProxy::NoProxy);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            emit accepted(new Connection(socket, this));
    });
}

bool Listener::listen(quint16 port)
{
    if (!m_server.isListening() && !m_server.listen(QHostAddress::LocalHost, port ? port : m_port))
        return false;
    m_port = m_server.serverPort();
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
