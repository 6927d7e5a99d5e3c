#include "stream/wire/StreamRequest.h"

#include "platform/base/Random.h"
#include "platform/base/Value.h"
#include "stream/QivStreamFactoryItem.h"
#include "stream/QivStreamResource.h"

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr int kDefaultPort = 80;
constexpr int kRandomBound = 100'000;
constexpr int kFileFieldBaseLength = 11;

struct Prefixes
{
    QLatin1String rawSocket;
    QLatin1String socketWithHead;
    QLatin1String urlStream;
};

constexpr Prefixes kNormalPrefixes{QivStreamFactoryItem::RESOURCE_IDENT_V4,
                                   QIVSP_HTTP_REQ_BEG_1_SOCK_V4, QIVSP_HTTP_REQ_BEG_1_URL_V4};
constexpr Prefixes kFastPlayPrefixes{QivStreamFactoryItem::RESOURCE_IDENT_V3_F,
                                     QIVSP_HTTP_REQ_BEG_1_SOCK_V3_F, QIVSP_HTTP_REQ_BEG_1_URL_V3_F};

QString token(const QivStreamResource &resource, const ConnectionVariant &variant)
{
    return variant.makesOwnTokens || !resource.tokenFuncOrg ? resource.tokenFuncN()
                                                            : resource.tokenFuncOrg();
}

QString body(const QivStreamResource &resource, const ConnectionVariant &variant,
             const RequestFields &fields)
{
    const auto number = [](qint64 value) { return QString::number(value); };
    const StreamPosition &position = fields.position;
    const int random = Random::below(kRandomBound);
    const qint64 salt = qint64(random) + resource.userID;
    const bool strict = position.strict && !(variant.clearsStrictFlagAtLive && position.isAtLive());
    const QStringList state{
        number(position.timeOffset),   number(strict ? QIVSP_FLAG_STRICT_SEQ : 0),
        number(position.nextSequence), number(fields.count),
        number(position.keyFrameMode), number(fields.bufferedSeconds)};

    QString text = u'!' + QString::number(random, 16) + QIVSP_HTTP_REQ_BEG_2;
    text += "?p1="_L1 + programFileField(resource.programFile, salt) + token(resource, variant);
    text += u'(' + number(salt);
    if (variant.hasWorkerField)
        text += u']' + number(fields.workerNumber);
    text += u'_' + resource.miscPars;
    text += "&p2="_L1 + resource.sessionID + u':' + resource.userCookie + u')' + state.join(u'.');
    return text + "&p3=e"_L1;
}

} // namespace

ServerAddress ServerAddress::parse(const QString &address, const ConnectionVariant &variant)
{
    const QStringList pieces = address.split(u':');
    const bool hasPort = variant.needsExactPort ? pieces.size() == 2 : pieces.size() >= 2;
    return {pieces.first(), hasPort ? Value(pieces[1]).toInt() : kDefaultPort};
}

QString ServerAddress::toString() const
{
    return host + u':' + QString::number(port);
}

Transport transportOf(const QivStreamResource &resource, const ConnectionVariant &variant)
{
    if (variant.offersSocketWithHead ? resource.useUrlStream : resource.useHttpHeader)
        return Transport::UrlStream;
    return resource.useHttpHeader ? Transport::SocketWithHead : Transport::RawSocket;
}

int workerNumberOf(const QivStreamResource &resource)
{
    return resource.workerNdx + (resource.sequentialBatch ? 0 : resource.connectionCount() * 10);
}

std::optional<StreamRequest> makeRequestString(const QivStreamResource &resource,
                                               const ConnectionVariant &variant,
                                               const RequestFields &fields)
{
    const ServerAddress &server = fields.server;
    const QString text = body(resource, variant, fields);
    if (server.host.isEmpty() || server.port <= 0 || !std::in_range<quint16>(server.port)
        || !fitsRequestLine(server.host) || !fitsRequestLine(text))
        return std::nullopt;

    const bool fast =
        variant.hasFastPlayForms && resource.fastPlay && resource.fastPlay->isFastPlay();
    const Prefixes &prefixes = fast ? kFastPlayPrefixes : kNormalPrefixes;
    StreamRequest request{transportOf(resource, variant), server};
    switch (request.transport) {
    case Transport::RawSocket:
        request.text = prefixes.rawSocket + text;
        break;
    case Transport::SocketWithHead:
        request.text = prefixes.socketWithHead + text + QIVSP_HTTP_REQ_1 + fields.userAgent
                       + QIVSP_HTTP_REQ_2 + server.toString() + QIVSP_HTTP_REQ_END;
        break;
    case Transport::UrlStream:
        request.text = "http://"_L1 + server.toString() + prefixes.urlStream + text;
        break;
    }
    return request;
}

QString programFileField(const QString &programFile, qint64 salt)
{
    const QString stem = programFile.section(u'.', 0, 0);
    // Added without a sign, so that an absurdly long number wraps instead of overflowing.
    const quint64 number = leadingInteger(stem.section(u'-', 1, 1)).value_or(0);
    const QString disguised = stem.section(u'-', 0, 0) + QString::number(qint64(number + salt));
    return QString::number(disguised.size() - kFileFieldBaseLength) + disguised;
}

bool fitsRequestLine(QStringView text)
{
    return std::ranges::none_of(
        text, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

} // namespace orvelin
