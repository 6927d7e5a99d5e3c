/*
 * Drives HttpStream, HttpLoader and RemotingClient against a loopback server that the test plays
 * by hand. The Http fixture connects to the stream's signals before any load and writes them down
 * as short texts, so that a test can compare the whole course of events at once. Remoting adds a
 * client on the same server and clock. Most steps wait for real socket traffic, while timeouts
 * come from moving the manual clock.
 */
#include "platform/net/Amf.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpStream.h"
#include "platform/net/RemotingClient.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/net/ScriptedServer.h"

#include <QPointer>

#include <gmock/gmock.h>

#include <array>

namespace orvelin {
namespace {

using test::response;
using testing::ElementsAre;
using Kind = NetError::Kind;

// With no length given, the body runs until the server closes, so a test can write it in parts and
// choose when it ends.
const QByteArray kOpenEndedHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

class Http : public testing::Test
{
protected:
    Http()
    {
        QObject::connect(stream.get(), &HttpStream::opened, [this] { events.append("opened"); });
        QObject::connect(stream.get(), &HttpStream::dataReceived,
                         [this](const QByteArray &bytes) { received += bytes; });
        QObject::connect(stream.get(), &HttpStream::completed, [this](bool truncated) {
            // The count is taken when the end is announced, so bytes delivered after it would be
            // missing from the text. `received` is not cleared between loads, so it counts the
            // bytes of all of them.
            events.append(
                u"%1 after %2"_s.arg(truncated ? "truncated" : "completed").arg(received.size()));
        });
        QObject::connect(stream.get(), &HttpStream::failed, [this](const NetError &error) {
            events.append(u"failed with %1"_s.arg(error.httpStatus));
        });
    }

    bool waitForEnd()
    {
        return test::waitFor([this] { return !stream->isLoading(); });
    }

    test::ManualClock clock;
    test::ScriptedServer server;
    // Held by pointer so that a test can delete the stream from within one of its own signals.
    std::unique_ptr<HttpStream> stream = std::make_unique<HttpStream>();
    QStringList events;
    QByteArray received;
};

TEST_F(Http, AStreamOpensBeforeTheAnswerAndSendsItsAddressAsWritten)
{
    // The brackets, the colon and the second question mark must reach the server unescaped,
    // exactly as the address was given.
    const QString target = u"/c4_!3039.f4v?p1=10(13345]31_1.2&p2=A-B:C)-1.0&p3=?0!"_s;
    stream->load(server.url(target));
    QTcpSocket &peer = server.accept();
    EXPECT_TRUE(peer.readAll().startsWith("GET " + target.toLatin1() + " HTTP/1.1\r\n"));
    // The server has read the request but written nothing yet, so being open cannot depend on an
    // answer.
    ASSERT_TRUE(test::waitFor([this] { return stream->isOpen(); }));

    peer.write(kOpenEndedHead + "one");
    // Waiting for the first part before sending the second shows that data is handed on as it
    // arrives and not gathered until the end.
    ASSERT_TRUE(test::waitFor([this] { return received == "one"; }));
    peer.write("two");
    peer.disconnectFromHost();
    ASSERT_TRUE(waitForEnd());
    EXPECT_THAT(events, ElementsAre("opened", "completed after 6"));
}

TEST_F(Http, APausedStreamHoldsTheServerBackAndLosesNothing)
{
    constexpr qsizetype kSize = 48 * 1024 * 1024; // more than loopback's buffers take
    stream->load(server.url());
    stream->setPaused(true);
    QTcpSocket &peer = server.accept();
    peer.readAll();
    peer.write(kOpenEndedHead + QByteArray(kSize, 'x'));
    peer.disconnectFromHost();
    // Gives the data time to get through, so that an ineffective pause would show in `received`.
    test::runFor(500ms);
    EXPECT_EQ(received.size(), 0);
    // What the server still has to send shows that the stream stopped reading, instead of storing
    // the body on its own side.
    EXPECT_GT(peer.bytesToWrite(), 0);

    // Pausing again after each delivery also covers an end that arrives during a pause.
    QObject::connect(stream.get(), &HttpStream::dataReceived, [this] { stream->setPaused(true); });
    // Each poll lifts the pause and the handler above sets it again at the next delivery, so the
    // body comes through in many short bursts.
    ASSERT_TRUE(test::waitFor([this] {
        stream->setPaused(false);
        return !stream->isLoading();
    }));
    EXPECT_THAT(events, ElementsAre("opened", u"completed after %1"_s.arg(kSize)));
}

TEST_F(Http, AStreamTellsAnEarlyCloseFromAnErrorWhoseBodyItWithholds)
{
    stream->load(server.url());
    server.respond(response("not here", "404 Not Found"));
    ASSERT_TRUE(waitForEnd());
    stream->load(server.url());
    // Two bytes are cut from a body of six, hence "truncated after 4". Had the 404's eight bytes
    // been handed on, the count would be 12.
    server.respond(response("123456").chopped(2));
    ASSERT_TRUE(waitForEnd());
    EXPECT_THAT(events, ElementsAre("opened", "failed with 404", "opened", "truncated after 4"));
}

TEST_F(Http, AReceiverMayReloadOrDeleteAStream)
{
    // The first delivery starts a new load from inside the old one's signal, and the second
    // deletes the sender. Neither load may announce its end afterwards, so just the two openings
    // are expected.
    QObject::connect(stream.get(), &HttpStream::dataReceived, [this](const QByteArray &bytes) {
        bytes == "first" ? stream->load(server.url()) : stream.reset();
    });
    stream->load(server.url());
    server.respond(response("first"));
    server.respond(response("second"));
    ASSERT_TRUE(test::waitFor([this] { return !stream; }));
    test::settle();
    EXPECT_THAT(events, ElementsAre("opened", "opened"));
}

TEST_F(Http, EightLoadsFromOneHostDoNotQueue)
{
    std::array<HttpStream, 5> streams;
    std::array<HttpLoader, 3> loaders;
    for (HttpStream &each : streams)
        each.load(server.url());
    for (HttpLoader &each : loaders)
        each.load(server.url());

    // None of the eight requests is answered, so the last can be accepted only if all of them run
    // at once. accept() aborts when nothing connects, so a queued load cannot leave this loop
    // hanging.
    QList<QTcpSocket *> peers;
    while (peers.size() < 8)
        peers.append(&server.accept());
    streams[0].close();
    EXPECT_TRUE(test::waitFor([&] {
        return std::ranges::count(peers, QAbstractSocket::UnconnectedState, &QTcpSocket::state)
               == 1;
    }));
}

TEST_F(Http, ALoaderFollowsARedirectAndDecodesText)
{
    HttpLoader loader;
    const test::SignalLog completed(&loader, &HttpLoader::completed);
    loader.load(server.url());
    // The status text carries a header line of its own, which is how Location gets into the
    // answer.
    server.respond(response("moved", "302 Found\r\nLocation: /there"));
    // The relative address is resolved against the first one, and the byte order mark must not
    // appear in the decoded text.
    EXPECT_TRUE(server.respond(response("\xEF\xBB\xBFžinios")).startsWith("GET /there "));
    ASSERT_TRUE(test::waitFor([&] { return completed.count() == 1; }));
    EXPECT_EQ(loader.text(), u"žinios"_s);
}

TEST_F(Http, ALoaderTakesNothingButWebAddressesAndWholeDocuments)
{
    HttpLoader loader;
    loader.setSizeLimit(10);
    const test::SignalLog failed(&loader, &HttpLoader::failed);
    const auto failure = [&] {
        EXPECT_TRUE(test::waitFor([&] { return !loader.isLoading(); }));
        return failed.count() ? std::optional(failed.last().kind) : std::nullopt;
    };

    for (const char *address :
         {"file:///etc/passwd", "data:text/plain,x", "qrc:/x", "http:///x", "x.html"}) {
        loader.load(QUrl(address));
        // Even an address that is refused at once counts as loading until the failure is
        // signalled, so a caller can treat all failures alike.
        EXPECT_TRUE(loader.isLoading());
        EXPECT_EQ(failure(), Kind::Security) << address;
    }

    // Eleven bytes are one more than the limit of 10. A redirect to a file is not followed, so the
    // 302 itself becomes the failure.
    const std::pair<QByteArray, Kind> cases[] = {
        {response("0123456789!"), Kind::BadAnswer},
        {response("012345").chopped(1), Kind::Io},
        {response({}, "302 Found\r\nLocation: file:///etc/passwd"), Kind::HttpStatus},
    };
    for (const auto &[bytes, kind] : cases) {
        loader.load(server.url());
        server.respond(bytes);
        EXPECT_EQ(failure(), kind) << bytes.constData();
        // What arrived before the failure must not be left for a caller to take for a document.
        EXPECT_EQ(loader.data(), "");
    }
}

class Remoting : public Http
{
protected:
    static QByteArray answer(const QString &target, const Value &value)
    {
        return response(amf::encodePacket({target, u"null"_s, value}));
    }

    // "end" is the last argument, so the tests use it as the marker that the request's body has
    // arrived.
    RemoteCall *call() { return client->call(u"EPGService"_s, u"getNowOn"_s, {7, "end"}); }

    std::unique_ptr<RemotingClient> client =
        std::make_unique<RemotingClient>(server.url(u"/gateway"_s), 15s);
};

TEST_F(Remoting, PostsOneMessageAndDeliversItsResult)
{
    // The call deletes itself once it is done, which clears this pointer and ends the wait below.
    const QPointer<RemoteCall> pending = call();
    const test::SignalLog answered(pending.data(), &RemoteCall::answered);
    const QByteArray request = server.respond(answer(u"/1/onResult"_s, 57), "end");
    EXPECT_TRUE(request.startsWith("POST /gateway "));
    EXPECT_TRUE(request.contains("Content-Type: application/x-amf\r\n"));
    EXPECT_TRUE(request.endsWith(
        amf::encodePacket({u"EPGService.getNowOn"_s, u"/1"_s, ValueList{7, "end"}})));

    ASSERT_TRUE(test::waitFor([&] { return !pending; }));
    EXPECT_THAT(answered.entries(), ElementsAre(57));
}

TEST_F(Remoting, EveryBadAnswerIsAFaultOfThatCall)
{
    // One client serves all cases, so its calls are numbered /1, /2, /3 and so on. The second
    // answer names /7 and matches no call; the third names the right call, but its packet lacks
    // the last byte.
    const std::pair<QByteArray, Kind> cases[] = {
        {answer(u"/1/onStatus"_s, ValueRecord{{"description", "No"}}), Kind::ServiceFault},
        {answer(u"/7/onResult"_s, 1), Kind::BadAnswer},
        {response(amf::encodePacket({u"/3/onResult"_s, {}, 1}).chopped(1)), Kind::BadAnswer},
        {response("<html>"), Kind::BadAnswer},
        {response(QByteArray(HttpLoader::kDefaultSizeLimit + 1, 0)), Kind::BadAnswer},
        {response({}, "500 Error"), Kind::HttpStatus},
        {response({}, "307 Moved\r\nLocation: http://localhost:1/"), Kind::Security},
    };
    for (const auto &[bytes, kind] : cases) {
        const test::SignalLog failed(call(), &RemoteCall::failed);
        server.respond(bytes, "end");
        ASSERT_TRUE(test::waitFor([&] { return failed.count() == 1; }));
        EXPECT_EQ(failed.last().kind, kind) << bytes.left(80).constData();
    }
}

TEST_F(Remoting, TimesOutAndMayBeDeletedByTheReceiver)
{
    RemoteCall *first = call();
    const test::SignalLog failed(first, &RemoteCall::failed);
    const test::SignalLog secondFailed(call(), &RemoteCall::failed);
    // Connected after the log, so the failure is recorded before the client goes.
    QObject::connect(first, &RemoteCall::failed, [this] { client.reset(); });
    // A head alone must not stop the timer, which runs until the whole answer is in.
    server.accept().write(kOpenEndedHead);

    clock.advance(14999ms);
    EXPECT_EQ(failed.count(), 0);
    clock.advance(1ms);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.last().kind, Kind::Timeout);
    // Both calls fall due at the same moment, but the first one's receiver has deleted the client
    // by then, so the second must stay silent.
    EXPECT_EQ(secondFailed.count(), 0);
}

} // namespace
} // namespace orvelin
