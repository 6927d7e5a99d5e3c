/*
 * Runs one GET or POST at a time, redirects included, with all its state in a Load that is
 * replaced or destroyed as a whole. The socket's signals only note what happened and queue a step;
 * step() then runs from the event loop, reads the head through readHead(), and either follows a
 * redirect or hands body bytes on through readBody(). Since the Load is the context of the
 * connections and the queued steps, destroying it cancels them. Signals may make a receiver
 * destroy it too, so code that goes on after one checks a QPointer first.
 */
#include "platform/net/HttpStream.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"
#include "platform/net/HttpResponseReader.h"
#include "platform/net/NetTrace.h"

#include <QPointer>
#include <QSslSocket>

namespace orvelin {
namespace {

/// What a connection holds for us, and so what a paused server can get ahead.
constexpr qint64 kReadBufferSize = 256 * 1024;
// Ten redirects are followed; the eleventh fails the load.
constexpr int kMostRedirects = 10;

using State = HttpResponseReader::State;

bool isSuccess(int status)
{
    return status / 100 == 2;
}

bool isRedirect(int status)
{
    // Other 3xx answers, such as 304, are not followed and fail with their status.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSecure(const QUrl &url)
{
    return url.scheme().compare("https"_L1, Qt::CaseInsensitive) == 0;
}

int defaultPort(const QUrl &url)
{
    return isSecure(url) ? 443 : 80;
}

QString peerOf(const QUrl &url)
{
    return orvelin::peerOf(url.host(), url.port(defaultPort(url)));
}

bool haveOneOrigin(const QUrl &one, const QUrl &other)
{
    // Missing ports are filled in first, so an https address with port 443 and one without a port
    // have the same origin.
    return isSecure(one) == isSecure(other)
           && one.host().compare(other.host(), Qt::CaseInsensitive) == 0
           && one.port(defaultPort(one)) == other.port(defaultPort(other));
}

QByteArray hostHeader(const QUrl &url)
{
    // The encoded form turns an international name into ASCII. QUrl gives an IPv6 address without
    // its brackets, which the header needs to tell its colons from the one before the port.
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != defaultPort(url))
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray targetOf(const QUrl &url)
{
    // Leaves out the user name and password, which are part of the authority, and the fragment. An
    // empty path with the query a=1 becomes "/?a=1", as the target must begin with a slash.
    const QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return target.startsWith('/') ? target : '/' + target;
}

NetError errorOf(const QAbstractSocket &socket)
{
    switch (socket.error()) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return {NetError::Kind::Security, u"The connection is not secure"_s};
    default:
        // Not errorString(), which may name the server.
        return {NetError::Kind::Io, u"Network error %1"_s.arg(int(socket.error()))};
    }
}

} // namespace

/// The state of one load, and the context of everything queued for it.
struct HttpStream::Load final : QObject
{
    ~Load() override { dropConnection(); }

    void dropConnection()
    {
        if (socket) {
            // abort() may raise disconnected() at once, and its handler reaches for m_load, which
            // is null by then if the load is being destroyed. So the connections must go first.
            socket->disconnect(this);
            socket->abort();
            socket.reset();
        }
    }

    QUrl url;
    QByteArray method;
    QByteArray contentType;
    QByteArray body;
    int redirects = 0;

    // readHead() uses the socket unchecked, so a load without one must have `failure` set, which
    // step() handles before it.
    std::unique_ptr<QTcpSocket> socket; // none if the address was refused
    HttpResponseReader reader;
    QByteArray bodyWithHead; ///< What came of the body together with the head.
    Timer headTimer;
    /// Told at the next step that is not paused.
    std::optional<NetError> failure;
    // Kept instead of told at once, so that bytes which arrived before the error are still read.
    std::optional<NetError> socketError;
    bool socketEnded = false;
    bool requestSent = false;
    // Survives a redirect, so opened() is raised once for a load, however many servers it visits.
    bool opened = false;
    bool paused = false;
    bool stepScheduled = false;
};

HttpStream::HttpStream(QObject *parent)
    : QObject(parent)
{}

// Defined here because unique_ptr can delete a Load only where its full type is known.
HttpStream::~HttpStream() = default;

void HttpStream::load(const QUrl &url)
{
    start(url, "GET", {}, {});
}

void HttpStream::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body)
{
    start(url, "POST", contentType, body);
}

void HttpStream::close()
{
    // Ends the load without a signal; a step already queued for it is discarded along with it.
    m_load.reset();
}

void HttpStream::setPaused(bool paused)
{
    // The pause belongs to the present load: without one the call does nothing, and a new load
    // starts unpaused.
    if (!m_load || m_load->paused == paused)
        return;
    m_load->paused = paused;
    // Steps that ran during the pause returned early and used up their signals, so reading has to
    // be started again by hand.
    if (!paused)
        scheduleStep();
}

bool HttpStream::isOpen() const
{
    return m_load && m_load->opened;
}

QString HttpStream::peer() const
{
    return m_load ? peerOf(m_load->url) : QString();
}

std::optional<qint64> HttpStream::contentLength() const
{
    return m_load ? m_load->reader.contentLength() : std::nullopt;
}

void HttpStream::start(const QUrl &url, const QByteArray &method, const QByteArray &contentType,
                       const QByteArray &body)
{
    // Replaces a load still under way, whose receivers hear no more of it.
    m_load = std::make_unique<Load>();
    Load &load = *m_load;
    load.url = url;
    load.method = method;
    load.contentType = contentType;
    load.body = body;
    load.headTimer.setSingleShot(true);
    connect(&load.headTimer, &Timer::timeout, &load, [this] {
        qCInfo(lcNet).noquote() << "No answer from" << peer() << "within" << m_headTimeout.count()
                                << "ms";
        fail({NetError::Kind::Io, u"No answer in time"_s});
    });
    load.headTimer.start(m_headTimeout);

    if (isWebAddress(url)) {
        connectToServer();
    } else {
        // Stored and queued, so that the caller gets back from load() or post() before failed() is
        // raised.
        load.failure = NetError{NetError::Kind::Security, u"Not an http(s) address"_s};
        scheduleStep();
    }
}

void HttpStream::connectToServer()
{
    Load &load = *m_load;
    // Also runs for each redirect, so whatever belongs to the former connection is reset here,
    // while the count of redirects and `opened` carry over.
    load.dropConnection();
    load.reader = HttpResponseReader(load.method == "HEAD");
    load.bodyWithHead.clear();
    load.socketError.reset();
    load.socketEnded = false;

    QTcpSocket *socket = nullptr;
    if (isSecure(load.url)) {
        auto *tls = new QSslSocket;
        // connected() comes before the TLS handshake, so the request has to wait for encrypted().
        connect(tls, &QSslSocket::encrypted, &load, [this] { sendRequest(); });
        socket = tls;
    } else {
        socket = new QTcpSocket;
        connect(socket, &QTcpSocket::connected, &load, [this] { sendRequest(); });
    }
    load.socket.reset(socket);
    // Once the buffer is full the socket stops reading, and TCP then holds the server back;
    // without a limit Qt would go on buffering during a pause.
    socket->setReadBufferSize(kReadBufferSize);
    connect(socket, &QTcpSocket::readyRead, &load, [this] { scheduleStep(); });
    connect(socket, &QTcpSocket::disconnected, &load, [this] {
        m_load->socketEnded = true;
        scheduleStep();
    });
    connect(socket, &QTcpSocket::errorOccurred, &load, [this](QAbstractSocket::SocketError error) {
        Load &load = *m_load;
        // The server closing is the normal end, as the request asks for it. Whether the answer was
        // whole by then is decided by the reader, not here.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            load.socketEnded = true;
        } else if (!load.socketError) {
            qCInfo(lcNet).noquote() << "The connection to" << peer() << "failed:" << nameOf(error);
            load.socketError = errorOf(*load.socket);
        }
        scheduleStep();
    });

    const auto port = quint16(load.url.port(defaultPort(load.url)));
    if (auto *tls = qobject_cast<QSslSocket *>(socket))
        tls->connectToHostEncrypted(load.url.host(), port);
    else
        socket->connectToHost(load.url.host(), port);
}

void HttpStream::sendRequest()
{
    Load &load = *m_load;
    QByteArray request = load.method + ' ' + targetOf(load.url)
                         + " HTTP/1.1\r\nHost: " + hostHeader(load.url)
                         + "\r\nUser-Agent: Mozilla/5.0\r\n"
                           // Bytes must arrive as they are sent, and in the number announced.
                           "Accept-Encoding: identity\r\n"
                           "Connection: close\r\n";
    // The length is sent even for an empty body, as 0, so the server need not wait for one.
    if (load.method == "POST") {
        request += "Content-Type: " + load.contentType
                   + "\r\nContent-Length: " + QByteArray::number(load.body.size()) + "\r\n";
    }
    load.socket->write(request + "\r\n" + load.body);
    load.requestSent = true;
    qCInfo(lcNet).noquote() << "Connected to" << peer();
    scheduleStep();
}

// Our receivers never run on the socket's stack, so they may destroy it.
void HttpStream::scheduleStep()
{
    // Several signals before the event loop runs again share one step, which reads all that has
    // arrived by then.
    if (!std::exchange(m_load->stepScheduled, true))
        QMetaObject::invokeMethod(
            m_load.get(), [this] { step(); }, Qt::QueuedConnection);
}

void HttpStream::step()
{
    // Becomes null if a receiver closes the stream, starts another load or deletes the stream; in
    // each case no member may be touched any more.
    const QPointer<Load> load = m_load.get();
    // Cleared before anything else, so that whatever happens during this step can queue another
    // one.
    load->stepScheduled = false;
    if (!load->opened && load->requestSent) {
        load->opened = true;
        emit opened();
        if (!load)
            return;
    }
    // Stands before the failure, so a paused receiver hears of it only after it resumes.
    if (load->paused)
        return;
    if (load->failure) {
        fail(*load->failure);
        return;
    }
    // False covers a head still unfinished, a redirect and a failure; after the last the load may
    // be gone, so nothing more is done here.
    if (load->reader.state() == State::Head && !readHead())
        return;
    readBody();
}

bool HttpStream::readHead()
{
    Load &load = *m_load;
    QTcpSocket &socket = *load.socket;
    // In bounded steps, so that an endless head breaks the reader before it grows.
    while (load.reader.state() == State::Head && socket.bytesAvailable() > 0)
        load.bodyWithHead += load.reader.take(socket.read(HttpResponseReader::kLargestHead));

    switch (load.reader.state()) {
    // The loop above has emptied the socket, so an error or a close counts only if the head is
    // still unfinished after the last byte.
    case State::Head:
        if (load.socketError)
            fail(*load.socketError);
        else if (load.socketEnded)
            failEarlyEnd();
        return false;
    case State::Broken:
        failBrokenAnswer();
        return false;
    case State::Body:
    case State::Ended:
        break;
    }

    load.headTimer.stop();
    const int status = load.reader.status();
    // A redirect without a location is no success either, so it falls through to the failure with
    // its status.
    if (const QByteArray location = load.reader.header("Location");
        isRedirect(status) && !location.isEmpty()) {
        // The location may be relative: "next" seen from /a/b leads to /a/next.
        follow(load.url.resolved(QUrl::fromEncoded(location)));
        return false;
    }
    if (!isSuccess(status)) {
        fail({NetError::Kind::HttpStatus, u"HTTP status %1"_s.arg(status), status});
        return false;
    }
    return true;
}

void HttpStream::readBody()
{
    const QPointer<Load> load = m_load.get();
    QTcpSocket &socket = *load->socket;
    QByteArray bytes = std::exchange(load->bodyWithHead, {});
    // If the head's last read already completed the body, what is left in the socket is no part of
    // the answer.
    if (load->reader.state() == State::Body)
        bytes += load->reader.take(socket.readAll());
    const bool connectionEnded =
        (load->socketEnded || load->socketError) && socket.bytesAvailable() == 0;
    // Only an orderly close may complete a body that runs until the end; after an error it could
    // be missing a part, so the error is told below.
    if (connectionEnded && !load->socketError)
        load->reader.takeEnd();
    if (load->reader.state() == State::Broken) {
        failBrokenAnswer();
        return;
    }

    if (!bytes.isEmpty()) {
        // The last bytes go out before the end is told. If the receiver pauses here, the end waits
        // for the step that resuming queues, which finds no new bytes and goes straight on to it.
        emit dataReceived(bytes);
        if (!load || load->paused)
            return;
    }
    // Tested before the error: an answer that is complete counts as such even if its connection
    // failed afterwards.
    if (load->reader.state() == State::Ended) {
        // Closed before the signal, so that a receiver may start the next load from it.
        close();
        emit completed(false);
    } else if (connectionEnded && load->socketError) {
        fail(*load->socketError);
    } else if (connectionEnded) {
        qCInfo(lcNet).noquote() << peer() << "closed the connection before the answer's end";
        close();
        // An answer that announced 100 bytes and brought 60 ends here: the bytes were delivered,
        // and true marks them as cut short.
        emit completed(true);
    }
}

void HttpStream::follow(const QUrl &location)
{
    Load &load = *m_load;
    const int status = load.reader.status();
    if (!isWebAddress(location)) {
        fail({NetError::Kind::HttpStatus, u"HTTP status %1"_s.arg(status), status});
        return;
    }
    // A request's body may hold a password, which is for its own server alone.
    if ((isSecure(load.url) && !isSecure(location))
        || (load.method == "POST" && !haveOneOrigin(load.url, location))) {
        // Stepping down from https is refused for GET too. A POST may not leave its origin even
        // where a 303 would turn it into a GET, because this test comes first.
        fail({NetError::Kind::Security, u"The connection is not secure"_s});
        return;
    }
    if (++load.redirects > kMostRedirects) {
        fail({NetError::Kind::Io, u"Too many redirects"_s});
        return;
    }
    // A 307 or 308 is left out, so it repeats the method and the body at the new address.
    if (status == 303 || ((status == 301 || status == 302) && load.method == "POST")) {
        load.method = "GET";
        load.contentType.clear();
        load.body.clear();
    }
    load.url = location;
    connectToServer();
}

void HttpStream::failEarlyEnd()
{
    qCInfo(lcNet).noquote() << peer() << "closed the connection before it answered";
    fail({NetError::Kind::Io, u"The server closed before it answered"_s});
}

void HttpStream::failBrokenAnswer()
{
    // Fetched, like the peer's name for the log, before fail() destroys the reader along with the
    // load.
    const QString problem = m_load->reader.problem();
    qCInfo(lcNet).noquote() << "The answer from" << peer() << "is broken:" << problem;
    fail({NetError::Kind::Io, problem});
}

void HttpStream::fail(NetError error)
{
    // The error is passed by value because callers hand in one that is stored in the load, which
    // this line destroys.
    close();
    emit failed(error);
}

} // namespace orvelin
