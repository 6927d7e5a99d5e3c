/*
 * Checks what the network classes write to the orvelin.net trace when a connection or an answer
 * ends, and that it names the server by address and port alone. The requests carry secrets in
 * their path, query and arguments. Each test waits for the lines it expects, and the fixture's
 * destructor then searches everything that was traced for those secrets.
 */
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpStream.h"
#include "platform/net/RemotingClient.h"
#include "platform/net/TcpClient.h"
#include "support/base/ManualClock.h"
#include "support/base/Tracing.h"
#include "support/base/Wait.h"
#include "support/net/HostileServer.h"
#include "support/net/ScriptedServer.h"

#include <gmock/gmock.h>

namespace orvelin {
namespace {

/// The test's secrets, which go wherever a caller may put them.
const QString kSessionId = u"5e55104b1d"_s;
const QString kPassword = u"parol-7531"_s;

QString peer(quint16 port)
{
    return u"127.0.0.1:%1"_s.arg(port);
}

/// A listener that never takes a connection: once its queue is full, the system ignores further
/// attempts, so they stay unanswered.
class DeafListener
{
public:
    DeafListener()
    {
        // The backlog has to be set before listening starts to have an effect.
        m_server.setListenBacklogSize(0);
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // Otherwise the server would accept the filler's connection and so free its place in the
        // queue.
        m_server.pauseAccepting();
        m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        EXPECT_TRUE(m_filler.waitForConnected());
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    // Kept as a member because its connection must occupy the queue for as long as the listener is
    // used.
    QTcpSocket m_filler;
};

class NetTrace : public testing::Test
{
protected:
    // This runs after the test's local clients are gone, so lines written while they are torn down
    // are checked too.
    ~NetTrace() override
    {
        const QString printed = trace.text();
        for (const QString &line : trace.lines())
            EXPECT_TRUE(line.startsWith(u"orvelin.net: "_s)) << line.toStdString();
        for (const QString &secret : {kSessionId, kPassword, u"/live/"_s})
            EXPECT_FALSE(printed.contains(secret)) << printed.toStdString();
    }

    /// Waits until the trace holds this line.
    [[nodiscard]] bool traces(const QString &line)
    {
        return test::waitFor([&] { return trace.lines().contains(u"orvelin.net: "_s + line); });
    }

    /// An address on this server whose path and query carry what a trace must not show.
    static QUrl secretUrl(quint16 port)
    {
        // The port is filled in first, then both secrets in one step. The session id appears
        // twice, in the path and in the query.
        return QUrl(u"http://127.0.0.1:%1/live/%2.flv?sid=%2&password=%3"_s.arg(port).arg(
            kSessionId, kPassword));
    }

    test::ManualClock clock;
    test::TraceCapture trace{u"orvelin.net=true"_s};
};

TEST_F(NetTrace, TcpConnectionsTellHowTheyEnd)
{
    TcpClient client;
    quint16 port = 0;
    {
        // The server is destroyed at the end of this block, so nothing listens on its port any
        // more and the connection is refused.
        test::ScriptedServer gone;
        port = gone.port();
    }
    client.connectToHost(u"127.0.0.1"_s, port);
    EXPECT_TRUE(traces(u"The connection to %1 failed: ConnectionRefusedError"_s.arg(peer(port))));

    test::ScriptedServer server;
    client.connectToHost(u"127.0.0.1"_s, server.port());
    EXPECT_TRUE(traces(u"Connected to %1"_s.arg(peer(server.port()))));
    // This client sends nothing, so the empty marker keeps the server from waiting for a request.
    server.respond("bye", {});
    EXPECT_TRUE(traces(u"%1 ended the connection"_s.arg(peer(server.port()))));

    const DeafListener deaf;
    client.setConnectTimeout(3s);
    client.connectToHost(u"127.0.0.1"_s, deaf.port());
    // The listener never answers, so moving the clock by the 3 s set above brings the timeout.
    clock.advance(3s);
    EXPECT_TRUE(traces(u"No connection to %1 within 3000 ms"_s.arg(peer(deaf.port()))));
}

TEST_F(NetTrace, AnHttpLoadTellsItsServerAndHowItEndedEarly)
{
    HttpStream stream;
    test::ScriptedServer server;
    const QString at = peer(server.port());
    // An empty `line` means that the load ends properly and adds nothing beyond its connection.
    const struct
    {
        QByteArray answer;
        QString line;
    } cases[] = {
        {"", at + u" closed the connection before it answered"_s},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
         at + u" closed the connection before the answer's end"_s},
        {"HTTP/1.1 200 OK\r\n\r\n", {}},
    };
    // Three loads leave three lines for their connections and two for the early ends, which make
    // the five counted below.
    for (const auto &[answer, line] : cases) {
        SCOPED_TRACE(answer.toStdString());
        stream.load(secretUrl(server.port()));
        server.respond(answer);
        EXPECT_TRUE(traces(u"Connected to "_s + at));
        ASSERT_TRUE(test::waitFor([&] { return !stream.isLoading(); }));
        if (!line.isEmpty())
            EXPECT_TRUE(traces(line));
    }
    // An answer that ends as it should leaves no line but that of its connection.
    EXPECT_EQ(trace.lines().size(), 5);

    quint16 gone = 0;
    {
        test::ScriptedServer closed;
        gone = closed.port();
    }
    stream.load(secretUrl(gone));
    EXPECT_TRUE(traces(u"The connection to %1 failed: ConnectionRefusedError"_s.arg(peer(gone))));

    stream.load(secretUrl(server.port()));
    // Once the request has arrived the connection stands, so the silence that follows is a wait
    // for the answer and not for the connection.
    server.accept();
    clock.advance(HttpStream::kDefaultHeadTimeout);
    EXPECT_TRUE(traces(u"No answer from %1 within 30000 ms"_s.arg(at)));
}

TEST_F(NetTrace, AnAnswerThatPassesItsBoundIsNamed)
{
    test::HostileServer endlessHead(test::HostileServer::Behaviour::EndlessHead);
    HttpStream stream;
    stream.load(secretUrl(endlessHead.port()));
    EXPECT_TRUE(traces(u"The answer from %1 is broken: The answer's head is too large"_s.arg(
        peer(endlessHead.port()))));

    test::HostileServer endlessBody(test::HostileServer::Behaviour::EndlessBody);
    HttpLoader loader;
    // The limit appears in the expected line, as does the timeout set further down.
    loader.setSizeLimit(4096);
    loader.load(secretUrl(endlessBody.port()));
    EXPECT_TRUE(
        traces(u"The answer from %1 is larger than 4096 bytes"_s.arg(peer(endlessBody.port()))));

    test::ScriptedServer server;
    // Shorter than the 30 s allowed for a head, and the head does arrive, so it is the loader's
    // limit on the whole answer that runs out, with 4 of 100 bytes received.
    loader.setTimeout(5s);
    loader.load(secretUrl(server.port()));
    server.accept().write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome");
    clock.advance(5s);
    EXPECT_TRUE(traces(u"No whole answer from %1 within 5000 ms"_s.arg(peer(server.port()))));
}

TEST_F(NetTrace, ARemoteCallLeavesNoSecretInTheTrace)
{
    test::ScriptedServer server;
    RemotingClient client(secretUrl(server.port()), 15s);
    client.call(u"UserService"_s, u"getLoginInfo2"_s, {u"viewer@example.com"_s, kPassword});
    // The answer brings the session id in a cookie and sends 5 of the 9 bytes it promises, so that
    // there is an early end to trace. The destructor then looks for the secrets in that trace.
    server.respond("HTTP/1.1 200 OK\r\nSet-Cookie: sid=" + kSessionId.toLatin1()
                       + "\r\nContent-Length: 9\r\n\r\nshort",
                   kPassword.toLatin1());
    EXPECT_TRUE(
        traces(u"%1 closed the connection before the answer's end"_s.arg(peer(server.port()))));
}

} // namespace
} // namespace orvelin
