#pragma once

#include "devserver/Token.h"
#include "platform/net/HttpLoader.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

#include <gmock/gmock.h>

namespace orvelin::devserver {

/// Writes requests for yesterday's recording of channel 7, as the subscriber.
class StreamTest : public testing::Test
{
protected:
    static constexpr int kRandom = 12345;

    QString token() const
    {
        return "001"
               + tokenBody(service.state.keys.seedToken, session,
                           Clock::now().time().addSecs(clockError));
    }
    QString stem() const { return recording.fileName().section('.', 0, 0); }
    QString added() const { return QString::number(kRandom + userId); }

    /// From the "!" to the added amount.
    QString maskedStart() const
    {
        const QString masked =
            stem().left(6) + QString::number(stem().mid(7).toInt() + kRandom + userId);
        return "!3039.f4v?p1=" + QString::number(masked.size() - 11) + masked + token() + '('
               + added();
    }

    QString url(const QString &target) const { return "http://" + server.address() + target; }
    QString progressiveUrl(int second) const
    {
        return url(
            u"/h4_%1_%2&p2=%3&p3=0&p4=%4)"_s.arg(maskedStart(), modes).arg(second).arg(session));
    }
    QString playlistUrl(int second) const
    {
        return url(u"/chnk_!3039.m3u8?p1=%1&p2=%2&p3=0&p4=%3&p5=%4_%5&p6=%6"_s.arg(
            stem(), QString::number(second), service.state.keys.hlsAccessToken, added(), modes,
            session));
    }

    /// The body, or the status of an error.
    static QByteArray get(const QString &address)
    {
        HttpLoader loader;
        int status = 0;
        QObject::connect(&loader, &HttpLoader::failed,
                         [&](const NetError &error) { status = error.httpStatus; });
        loader.load(QUrl(address));
        EXPECT_TRUE(test::waitFor([&] { return !loader.isLoading(); }));
        return status ? QByteArray::number(status) : loader.data();
    }

    test::ManualClock clock;
    test::TestService service;
    StreamServer &server = service.mainServer;
    Recording recording{7, service.state.today().addDays(-1)};
    int userId = kSubscriber;
    QString session = service.state.openSession(userId);
    QString modes = u"754979107.16402"_s;
    int clockError = 0;
};

} // namespace orvelin::devserver
