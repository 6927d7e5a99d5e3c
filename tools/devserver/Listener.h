#pragma once

#include <QObject>
#include <QTcpServer>

namespace orvelin::devserver {

class Connection;

/// Keeps the port of this listening socket from every other socket that would bind there, also once
/// it is closed: a socket bound beside it that never listens, or -1. Only sockets of this user that
/// ask to share ports, as none but ours do, can still bind beside them.
int holdPortOf(int listeningSocket);

/// A port on the loopback interface, and the owner of the connections made to it. The port stays
/// its own from the first `listen` to the end, also while it refuses: no other server on the
/// machine can take it in between, so what connects then is refused, never answered by another.
class Listener final : public QObject
{
    Q_OBJECT

public:
    Listener();
    ~Listener() override;
    Q_DISABLE_COPY_MOVE(Listener)

    /// Port 0 is any free one. The port of the first call that succeeds is kept for every later
    /// one.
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
    /// A socket bound to the port that never listens: it holds the port while nothing listens.
    int m_holder = -1;
    quint16 m_port = 0;
};

} // namespace orvelin::devserver
