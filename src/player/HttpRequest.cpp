/*
 * Wraps a loader with a timeout and reduces its outcome to one number for the handler.
 */
#include "player/HttpRequest.h"

#include <QUrl>

namespace orvelin {

namespace {

/// The picture stands still while a snapshot is awaited.
constexpr auto kTimeout = 15s;

} // namespace

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
{
    m_loader.setTimeout(kTimeout);
    connect(&m_loader, &HttpLoader::completed, this, [this] { finish(RESP_COMPLETE); });
    connect(&m_loader, &HttpLoader::failed, this, [this](const NetError &error) {
        finish(error.kind == NetError::Kind::Security ? RESP_SECERR : RESP_ERROR);
    });
}

void HttpRequest::sendRequest(const QString &address)
{
    m_responseType = RESP_UNDEFINED;
    m_loader.load(QUrl(address));
}

void HttpRequest::finish(ResponseType type)
{
    // Stored before the call, so the handler can read it, and a request sent from the handler is
    // not marked with the old outcome.
    m_responseType = type;
    if (m_handler)
        m_handler(type);
}

} // namespace orvelin
