#pragma once

#include "core/GlobalConsts.h"
#include "stream/QivProtoChangedEvent.h"
#include "stream/wire/StreamPosition.h"

#include <QString>

namespace orvelin {

struct QivStreamResource;

struct ServerAddress
{
    /// From "host[:port]".
    static ServerAddress parse(const QString &address, const ConnectionVariant &variant);
    /// "host:port"
    QString toString() const;

    QString host;
    int port = 0;
};

/// What a connection puts into a request, beside the resource.
struct RequestFields
{
    ServerAddress server;
    StreamPosition position;
    int count = 0;
    int workerNumber = 0;
    int bufferedSeconds = 0;
    QString userAgent = GlobalConsts::QIVSP_DEFAULT_HTTP_USER_AGENT;
};

struct StreamRequest
{
    Transport transport = Transport::RawSocket;
    ServerAddress server;
    /// What a socket writes, or the address that the URL stream loads.
    QString text;
};

Transport transportOf(const QivStreamResource &resource, const ConnectionVariant &variant);

/// The worker field of connection k among N interleaved ones, or among sequential ones.
int workerNumberOf(const QivStreamResource &resource);

/// Builds a request with a fresh random number and token. Nothing if the server's address is
/// unusable, or if a text from the service would break out of its place in the request.
std::optional<StreamRequest> makeRequestString(const QivStreamResource &resource,
                                               const ConnectionVariant &variant,
                                               const RequestFields &fields);

/// The programme file as requests disguise it; `salt` is the random number plus the user id.
QString programFileField(const QString &programFile, qint64 salt);

/// Whether `text` is free of blanks and control characters.
bool fitsRequestLine(QStringView text);

} // namespace orvelin
