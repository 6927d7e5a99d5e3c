/*
 * Turns the bytes received so far into a request and builds the heads and bodies of answers. The
 * parser keeps nothing between calls: it returns no request until the blank line and as many body
 * bytes as Content-Length announces are there, so a caller can collect more bytes and ask again.
 * Full responses and errors both get their head from httpHead.
 */
#include "devserver/Http.h"

#include <QList>

namespace orvelin::devserver {

std::optional<HttpRequest> parseHttpRequest(const QByteArray &bytes)
{
    constexpr QByteArrayView kHeadEnd = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(kHeadEnd);
    if (headSize < 0)
        return std::nullopt;

    HttpRequest request;
    QList<QByteArray> lines = bytes.left(headSize).split('\n');
    const QList<QByteArray> words = lines.takeFirst().trimmed().split(' ');
    // Any other request line still yields a request, only without method and target.
    if (words.size() == 3 && words[2].startsWith("HTTP/1.")) {
        request.method = words[0];
        request.target = words[1];
    }
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    // A missing or unreadable length counts as 0, which makes the request complete at the end of
    // its head.
    const qsizetype length = request.headers.value("content-length").toUInt();
    request.body = bytes.mid(headSize + kHeadEnd.size(), length);
    if (request.body.size() < length)
        return std::nullopt;
    return request;
}

QByteArray httpHead(int status, const QByteArray &contentType, std::optional<qsizetype> length)
{
    // Viewers that read a head off a socket look for its end from byte 120 on, so it must be
    // longer.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error")
                      + "\r\nServer: orvelin-devserver"
                        "\r\nCache-Control: no-cache, no-store"
                        "\r\nAccept-Ranges: none"
                        "\r\nConnection: close"
                        "\r\nContent-Type: "
                      + contentType;
    // A length of 0 is written too; only an absent one leaves the header out.
    if (length)
        head += "\r\nContent-Length: " + QByteArray::number(*length);
    return head + "\r\n\r\n";
}

QByteArray httpResponse(const QByteArray &contentType, const QByteArray &body)
{
    return httpHead(200, contentType, body.size()) + body;
}

QByteArray httpError(int status)
{
    return httpHead(status, "text/plain", 0);
}

} // namespace orvelin::devserver
