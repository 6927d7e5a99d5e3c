#pragma once

#include "platform/base/Literals.h"
#include "platform/net/TcpClient.h"
#include "player/CommResponseEvent.h"
#include "stream/wire/StreamRequest.h"

namespace orvelin {

/// The older form of the command protocol: a connection of its own for a single command.
class CommClient final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto SOCK_COMM_GUID = "{65F23688-78D5-4442-9106-74D1EFCA0DBC}"_L1;
    static constexpr auto SOCK_CMD_GET_LASTNDX = "X"_L1;
    static constexpr auto SOCK_CMD_PLAY = "P"_L1;
    static constexpr auto SOCK_CMD_PAUSE = "A"_L1;
    static constexpr auto SOCK_CMD_GET_SESS_STATUS = "S"_L1;
    static constexpr auto SOCK_CMD_GET_SRV_STATUS = "R"_L1;

    explicit CommClient(QString sessionUID, QObject *parent = nullptr);

    void setAddress(const QString &address) { m_address = ServerAddress::parse(address, {}); }
    void sendRequest(const QString &command);

signals:
    /// Once in the client's life.
    void commResponseEvent(const orvelin::CommResponseEvent &event);

private:
    void notify(const QString &response, CommResponseEvent::Cause cause);

    TcpClient m_socket;
    ServerAddress m_address;
    QString m_sessuid;
    QString m_request;
    bool m_callerNotified = false;
};

} // namespace orvelin
