#pragma once

#include <QObject>
#include <QTcpServer>

namespace orvelin::devserver {

class Connection;

/// A port on the loopback interface, and the owner of the connections made to it.
class Listener final : public QObject
{
    Q_OBJECT

public:
    Listener();

    /// Port 0 is any free one the first time, and afterwards the one used before.
    bool listen(quint16 port = 0);
    /// Drops every connection and refuses new ones until `listen` is called again.
    void shutDown();

    /// "127.0.0.1:port"
    QString address() const;
    QList<Connection *> connections() const;

signals:
    void accepted(orvelin::devserver::Connection *connection);

private:
    QTcpServer m_server;
    quint16 m_port = 0;
};

} // namespace orvelin::devserver
