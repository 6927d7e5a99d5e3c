#pragma once

#include "platform/net/TcpClient.h"
#include "stream/wire/BaseStream.h"

namespace orvelin {

/// Writes the request's text to a TCP connection, with or without an HTTP head.
class SocketStream final : public BaseStream
{
public:
    SocketStream();

    bool isConnected() const override { return m_socket.isConnected(); }

private:
    void start(const StreamRequest &request, std::chrono::milliseconds connectTimeout) override;
    void drop() override { m_socket.close(); }

    TcpClient m_socket;
    QByteArray m_requestBytes;
};

} // namespace orvelin
