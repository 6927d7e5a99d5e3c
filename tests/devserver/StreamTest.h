#pragma once

#include "devserver/Token.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/TcpClient.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace orvelin::devserver {

constexpr int kHeader = -1;

/// A socket to a stream server, and what came back on it.
struct Peer
{
    Peer(const StreamServer &server, const QString &request)
    {
        QObject::connect(&client, &TcpClient::connected,
                         [this, request] { client.write(request.toUtf8()); });
        QObject::connect(&client, &TcpClient::dataReceived,
                         [this](const QByteArray &more) { bytes += more; });
        client.connectToHost(u"127.0.0.1"_s, server.address().section(':', 1).toUShort());
    }

    QByteArray waitForEnd()
    {
        EXPECT_TRUE(
            test::waitFor([this] { return !client.isConnected() && !client.isConnecting(); }));
        return bytes;
    }

    QByteArray waitForReply()
    {
        EXPECT_TRUE(test::waitFor([this] { return !bytes.isEmpty(); }));
        return std::exchange(bytes, {});
    }

    QByteArray say(const QByteArray &command)
    {
        client.write(command);
        return waitForReply();
    }

    TcpClient client;
    QByteArray bytes;
};

inline qint32 numberAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

/// The payloads of the whole records, up to the first with a wrong end sign.
inline QList<QByteArray> payloadsOf(QByteArray bytes)
{
    QList<QByteArray> payloads;
    while (bytes.size() >= 8 && bytes.size() >= numberAt(bytes, 4)) {
        const QByteArray record = bytes.left(numberAt(bytes, 4));
        if (!record.startsWith("\x0F\x0F\x0F\x0F") || !record.endsWith("\xF0\xF0\xF0\xF0"))
            break;
        payloads.append(record.mid(8, record.size() - 12));
        bytes.remove(0, record.size());
    }
    return payloads;
}

/// Each record's sequence index or status word.
inline std::vector<int> indexesOf(const QByteArray &bytes)
{
    std::vector<int> indexes;
    for (const QByteArray &payload : payloadsOf(bytes))
        indexes.push_back(numberAt(payload, 0));
    return indexes;
}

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

/// Asks for batches over raw sockets.
class StreamServerTest : public StreamTest
{
protected:
    struct Batch
    {
        int sequence = 5000;
        int count = 2;
        const char *worker = "]10";
        int timeOffset = -1;
    };

    QString body(const Batch &batch) const
    {
        return u"%1%2_%3&p2=%4:COOKIE-1)%5.%6.%7.%8.0.0&p3=e"_s
            .arg(maskedStart(), batch.worker, modes, session)
            .arg(batch.timeOffset)
            .arg(int(batch.timeOffset >= 0))
            .arg(batch.sequence)
            .arg(batch.count);
    }
    QString raw(const Batch &batch) const { return "qivsp.1.0.4" + body(batch); }
    QByteArray fetch(const Batch &batch) { return Peer(server, raw(batch)).waitForEnd(); }
    QString preamble() const { return "{531FFC6F-9348-4132-8BFE-E9E57450BC8A}" + session + ':'; }
};

} // namespace orvelin::devserver
