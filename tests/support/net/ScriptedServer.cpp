/*
 * Gives a test the server's end of a loopback connection: it waits for a client, hands over the
 * socket and sends what the test writes. A nested listener queues plain and TLS sockets alike as
 * pending connections, so the other methods need not tell them apart. Each call that accepts takes
 * the next connection from that queue. After closing, a held descriptor keeps the port until
 * destruction.
 */
#include "support/net/ScriptedServer.h"

#include "devserver/Listener.h"
#include "support/base/Wait.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orvelin::test {
namespace {

// Indexed by the value of `ServerCertificate`, so the order here must follow that enumeration.
constexpr const char *kCertificateFiles[] = {
    "localhost.pem",
    "other-host.pem",
    "expired.pem",
    "self-signed.pem",
};

QByteArray certificateData(const char *file)
{
    QFile certificate(QLatin1String(ORVELIN_CERTIFICATES "/") + QLatin1String(file));
    if (!certificate.open(QIODevice::ReadOnly))
        qFatal("Cannot read the test certificate %s", file);
    return certificate.readAll();
}

} // namespace

/// Listens on loopback, and begins TLS on each connection if it has a certificate.
class ScriptedServer::Listener final : public QTcpServer
{
public:
    explicit Listener(std::optional<ServerCertificate> certificate)
    {
        if (certificate) {
            m_certificate = QSslCertificate(certificateData(kCertificateFiles[int(*certificate)]));
            m_key = QSslKey(certificateData("server.key"), QSsl::Ec);
            if (m_certificate.isNull() || m_key.isNull())
                qFatal("The test certificates are damaged");
        }
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
    }

    // The certificate stays null unless one was asked for, so this also tells which kind of socket
    // to make.
    bool isSecure() const { return !m_certificate.isNull(); }

private:
    void incomingConnection(qintptr descriptor) override
    {
        if (!isSecure()) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
        // An override that makes its own socket must queue it too, or `hasPendingConnections`
        // would never report it. The handshake is still under way here; the plain bytes become
        // readable after it.
        addPendingConnection(socket);
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
};

ScriptedServer::ScriptedServer()
    : m_listener(std::make_unique<Listener>(std::nullopt))
    , m_port(m_listener->serverPort())
{}

ScriptedServer::ScriptedServer(ServerCertificate certificate)
    : m_listener(std::make_unique<Listener>(certificate))
    , m_port(m_listener->serverPort())
{}

ScriptedServer::~ScriptedServer()
{
    m_listener->close();
    if (m_holder >= 0)
        ::close(m_holder);
}

quint16 ScriptedServer::port() const
{
    // A copy from construction, since a closed listener reports port 0 and the address must still
    // be known after `close`.
    return m_port;
}

QUrl ScriptedServer::url(const QString &target) const
{
    const QString scheme = m_listener->isSecure() ? u"https"_s : u"http"_s;
    return QUrl(u"%1://127.0.0.1:%2"_s.arg(scheme).arg(port()) + target);
}

QTcpSocket &ScriptedServer::accept(const QByteArray &marker)
{
    // The caller is owed a reference, so without a connection there is nothing to return and the
    // process ends.
    if (!waitFor([this] { return m_listener->hasPendingConnections(); }))
        qFatal("Nothing connected");
    QTcpSocket *socket = m_listener->nextPendingConnection();
    EXPECT_TRUE(waitFor([&] {
        // Peeking leaves the bytes in place for the caller to read. An empty marker is met at
        // once, even before any byte has come.
        return marker.isEmpty() || socket->peek(socket->bytesAvailable()).contains(marker);
    }));
    return *socket;
}

QByteArray ScriptedServer::respond(const QByteArray &response, const QByteArray &marker)
{
    QTcpSocket &socket = accept(marker);
    const QByteArray request = socket.readAll();
    socket.write(response);
    // Closes only after the queued response has been written.
    socket.disconnectFromHost();
    return request;
}

QByteArray ScriptedServer::receiveUntilClosed()
{
    QTcpSocket &socket = accept({});
    QByteArray received;
    EXPECT_TRUE(waitFor([&] {
        // Reads on every pass, as the client may send more until it closes. The state is looked at
        // after the read, so bytes that come in between are left to the last read below.
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }));
    return received + socket.readAll();
}

bool ScriptedServer::hasPendingConnections() const
{
    return m_listener->hasPendingConnections();
}

void ScriptedServer::close()
{
    // The descriptor is gone once the listener closes, so the port has to be taken over first. A
    // second call finds the holder set and takes no other.
    if (m_holder < 0 && m_listener->isListening()) {
        m_holder = devserver::holdPortOf(int(m_listener->socketDescriptor()));
        EXPECT_GE(m_holder, 0) << "Cannot keep port " << m_port;
    }
    m_listener->close();
}

QByteArray response(const QByteArray &body, const QByteArray &status)
{
    // The length is that of the body in bytes, so a client can tell a whole answer from one cut
    // short.
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace orvelin::test
