#pragma once

#include <QByteArray>
#include <QHash>

#include <optional>

namespace orvelin::devserver {

struct HttpRequest
{
    QByteArray method; ///< Empty if the request line was malformed.
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

/// The request at the start of `bytes`, once all of it is there.
std::optional<HttpRequest> parseHttpRequest(const QByteArray &bytes);

/// The head of a response that ends when the connection closes.
QByteArray httpHead(int status, const QByteArray &contentType,
                    std::optional<qsizetype> length = {});

QByteArray httpResponse(const QByteArray &contentType, const QByteArray &body);
QByteArray httpError(int status);

} // namespace orvelin::devserver
