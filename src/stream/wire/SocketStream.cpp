#include "stream/wire/SocketStream.h"

namespace orvelin {

SocketStream::SocketStream()
{
    connect(&m_socket, &TcpClient::connected, this, [this] {
        m_socket.write(m_requestBytes);
        onOpen();
    });
    connect(&m_socket, &TcpClient::dataReceived, this, &BaseStream::progress);
    connect(&m_socket, &TcpClient::closed, this, &SocketStream::onComplete);
    connect(&m_socket, &TcpClient::failed, this, &SocketStream::onFailure);
}

void SocketStream::start(const StreamRequest &request, std::chrono::milliseconds connectTimeout)
{
    m_requestBytes = request.text.toUtf8();
    m_socket.setConnectTimeout(connectTimeout);
    m_socket.connectToHost(request.server.host, quint16(request.server.port));
}

} // namespace orvelin
