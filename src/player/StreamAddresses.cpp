#include "player/StreamAddresses.h"

#include "core/GlobalConsts.h"
#include "platform/base/Value.h"
#include "stream/wire/StreamRequest.h"

#include <QLocale>

#include <cmath>

namespace orvelin {

using namespace GlobalConsts;

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

QString rounded(double value)
{
    return number(Value(std::floor(value + 0.5)).toInt64());
}

QString document(const StreamAddresses &a, QLatin1String start, QLatin1String extension)
{
    return "http://"_L1 + a.server + start + u'!' + QString::number(a.random, 16) + extension;
}

QString stem(const StreamAddresses &a)
{
    return a.fileName.section(u'.', 0, 0);
}

qint64 addedAmount(const StreamAddresses &a)
{
    return qint64(a.random) + a.userID;
}

QString identity(const StreamAddresses &a, const QString &mode)
{
    return number(addedAmount(a)) + u'_' + mode;
}

QString modeOf(const StreamAddresses::Playback &playback)
{
    return number(playback.combinedMode) + u'.' + number(playback.miscPars);
}

QString maskedRequest(const StreamAddresses &a, QLatin1String start, const QString &token,
                      const QString &mode, int second)
{
    return u"%1?p1=%2%3(%4&p2=%5&p3=0&p4=%6)"_s.arg(
        document(a, start, QIVSP_HTTP_REQ_BEG_2), programFileField(a.fileName, addedAmount(a)),
        token, identity(a, mode), number(second), a.sessionID);
}

} // namespace

QString StreamAddresses::progressive(const Playback &playback, const QString &token) const
{
    return maskedRequest(*this, HTTP_REQ_BEG_1_URL_V4, token, modeOf(playback),
                         playback.startSecond);
}

QString StreamAddresses::hls(const Playback &playback, int requestNumber,
                             const QString &accessToken) const
{
    return u"%1?p1=%2&p2=%3&p3=%4&p4=%5&p5=%6&p6=%7"_s.arg(
        document(*this, HLS_REQ_1, HLS_REQ_2), stem(*this), number(playback.startSecond),
        number(requestNumber), accessToken, identity(*this, modeOf(playback)), sessionID);
}

QString StreamAddresses::preview(int second, qint32 sessionMode, const QString &token) const
{
    if (token.isEmpty())
        return {};
    return maskedRequest(*this, HTTP_PREW_REQ_BEG_1_URL_V3, token, number(sessionMode), second);
}

QString StreamAddresses::snapshot(double second, int scaleModeNdx, QSizeF videoSize,
                                  qint32 sessionMode, const QString &token) const
{
    if (token.isEmpty())
        return {};
    return u"%1?p1=%2&p2=%3&p3=%4.%5.%6&p4=%7&p5=%8&p6=%9 "_s.arg(
        document(*this, "/snp2_"_L1, QIVSP_HTTP_REQ_BEG_2), stem(*this),
        QString::number(second, 'f', QLocale::FloatingPointShortest), number(scaleModeNdx),
        rounded(videoSize.width()), rounded(videoSize.height()), token,
        identity(*this, number(sessionMode)), sessionID);
}

QString StreamAddresses::report(double second, const QString &action, int delayMs) const
{
    return u"%1?p1=%2&p2=%3&p3=%4%5&p5=%6&p6=%7!"_s.arg(
        document(*this, "/uant_"_L1, QIVSP_HTTP_REQ_BEG_2), stem(*this), rounded(second), action,
        number(delayMs), number(addedAmount(*this)), sessionID);
}

} // namespace orvelin
