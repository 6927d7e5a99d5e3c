#include "platform/net/HttpStream.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace orvelin {
namespace {

constexpr qint64 kReadBufferSize = 256 * 1024;

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccess(int status)
{
    return status / 100 == 2;
}

NetError errorOf(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return {NetError::Kind::Security, u"The connection is not secure"_s};
    default:
        break;
    }
    if (const int status = statusOf(reply); status != 0 && !isSuccess(status))
        return {NetError::Kind::HttpStatus, u"HTTP status %1"_s.arg(status), status};
    // Not errorString(), which quotes the address.
    return {NetError::Kind::Io, u"Network error %1"_s.arg(int(reply.error()))};
}

} // namespace

/// The state of one load, and the context of everything queued for it.
struct HttpStream::Load final : QObject
{
    ~Load() override
    {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
        }
    }

    std::unique_ptr<QNetworkReply> reply; // none if the address was refused
    bool requestSent = false;
    bool opened = false;
    bool paused = false;
    bool stepScheduled = false;
};

HttpStream::HttpStream(QObject *parent)
    : HttpStream(std::shared_ptr<QNetworkAccessManager>(), parent)
{}

HttpStream::HttpStream(std::shared_ptr<QNetworkAccessManager> network, QObject *parent)
    : QObject(parent)
    , m_network(std::move(network))
{}

HttpStream::~HttpStream() = default;

void HttpStream::load(const QUrl &url)
{
    if (auto request = begin(url)) {
        // Bytes must arrive as they are sent, and in the number announced.
        request->setRawHeader("Accept-Encoding", "identity");
        watch(m_network->get(*request));
    }
}

void HttpStream::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body)
{
    if (auto request = begin(url)) {
        request->setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // The body may hold a password, which is for this server alone.
        request->setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);
        watch(m_network->post(*request, body));
    }
}

void HttpStream::close()
{
    m_load.reset();
}

void HttpStream::setPaused(bool paused)
{
    if (!m_load || m_load->paused == paused)
        return;
    m_load->paused = paused;
    if (!paused)
        scheduleStep();
}

bool HttpStream::isOpen() const
{
    return m_load && m_load->opened;
}

std::optional<qint64> HttpStream::contentLength() const
{
    if (!m_load || !m_load->reply)
        return std::nullopt;
    const QVariant length = m_load->reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? std::optional(length.toLongLong()) : std::nullopt;
}

std::optional<QNetworkRequest> HttpStream::begin(const QUrl &url)
{
    m_load = std::make_unique<Load>();
    if (!isWebAddress(url)) {
        scheduleStep();
        return std::nullopt;
    }
    if (!m_network)
        m_network = std::make_shared<QNetworkAccessManager>();
    return QNetworkRequest(url);
}

void HttpStream::watch(QNetworkReply *reply)
{
    Load *load = m_load.get();
    load->reply.reset(reply);
    reply->setReadBufferSize(kReadBufferSize);
    connect(reply, &QNetworkReply::requestSent, load, [this, load] {
        load->requestSent = true;
        scheduleStep();
    });
    connect(reply, &QNetworkReply::readyRead, load, [this] { scheduleStep(); });
    connect(reply, &QNetworkReply::finished, load, [this] { scheduleStep(); });
}

// Our receivers never run on the reply's stack, so they may destroy it.
void HttpStream::scheduleStep()
{
    if (!std::exchange(m_load->stepScheduled, true))
        QMetaObject::invokeMethod(
            m_load.get(), [this] { step(); }, Qt::QueuedConnection);
}

void HttpStream::step()
{
    const QPointer<Load> load = m_load.get();
    load->stepScheduled = false;
    QNetworkReply *reply = load->reply.get();
    if (!reply) {
        close();
        emit failed({NetError::Kind::Security, u"Not an http(s) address"_s});
        return;
    }

    const int status = statusOf(*reply);
    if (!load->opened && (load->requestSent || status != 0)) {
        load->opened = true;
        emit opened();
    }
    if (load && !load->paused && isSuccess(status) && reply->bytesAvailable() > 0)
        emit dataReceived(reply->readAll());
    if (load && !load->paused && (reply->isFinished() || status >= 400))
        finish();
}

void HttpStream::finish()
{
    const QNetworkReply &reply = *m_load->reply;
    const bool truncated = reply.error() == QNetworkReply::RemoteHostClosedError;
    const bool succeeded =
        isSuccess(statusOf(reply)) && (truncated || reply.error() == QNetworkReply::NoError);
    const NetError error = errorOf(reply);
    close();
    if (succeeded)
        emit completed(truncated);
    else
        emit failed(error);
}

} // namespace orvelin
