/*
 * Drives a client against a scripted server on the loopback address and checks which signals it
 * raises, how often and in what order. The fixture turns signals into strings in `events` and
 * gathers the bytes in `received`, so that a test can compare the whole history at once. The
 * sockets are real and have to be waited for, while time-outs run on the manual clock and are
 * reached by advancing it.
 */
#include "platform/net/TcpClient.h"

#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/net/ScriptedServer.h"

#include <gmock/gmock.h>

namespace orvelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TcpClientTest : public testing::Test
{
protected:
    TcpClientTest()
    {
        QObject::connect(client.get(), &TcpClient::connected,
                         [this] { events.append("connected"); });
        QObject::connect(client.get(), &TcpClient::dataReceived,
                         [this](const QByteArray &bytes) { received += bytes; });
        // The size is taken when the close is reported, so bytes that came after it would be
        // missing from the text.
        QObject::connect(client.get(), &TcpClient::closed,
                         [this] { events.append(u"closed after %1"_s.arg(received.size())); });
        QObject::connect(client.get(), &TcpClient::failed, [this](const NetError &error) {
            events.append(error.kind == NetError::Kind::Timeout ? "timed out" : "failed");
        });
    }

    void connect() { client->connectToHost(u"127.0.0.1"_s, port); }
    bool waitForEvents(qsizetype count)
    {
        return test::waitFor([&] { return events.size() >= count; });
    }

    // Members are built in this order and destroyed in reverse, so the clock is there before the
    // client and outlives it.
    test::ManualClock clock;
    test::ScriptedServer server;
    const quint16 port = server.port();
    std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>();
    QStringList events;
    QByteArray received;
};

TEST_F(TcpClientTest, DeliversEverythingBeforeThePeersClose)
{
    connect();
    ASSERT_TRUE(waitForEvents(1));
    client->write("hello");
    server.respond(QByteArray(3'000'000, 'x'), "hello");
    ASSERT_TRUE(waitForEvents(2));
    // Gives a leftover time-out or a second report the chance to show up; the list must still hold
    // two entries.
    clock.advance(1min);
    EXPECT_THAT(events, ElementsAre("connected", "closed after 3000000"));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(TcpClientTest, ItsOwnCloseRaisesNothingYetWhatWasWrittenArrives)
{
    connect();
    ASSERT_TRUE(waitForEvents(1));
    client->write("goodbye");
    client->close();
    QTcpSocket &peer = server.accept("goodbye");
    ASSERT_TRUE(test::waitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    test::settle();
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(TcpClientTest, ARefusalFailsOnceAndNeverInsideTheCall)
{
    server.close();
    QTcpServer other;
    // If this could listen, connect() might find a listener on the port instead of being refused.
    ASSERT_FALSE(other.listen(QHostAddress::LocalHost, server.port())) << "the port is kept";
    connect();
    // The list is still empty right after the call, since the failure is reported from the event
    // loop and not to a caller in the middle of its own work.
    EXPECT_THAT(events, IsEmpty());
    ASSERT_TRUE(waitForEvents(1));
    clock.advance(1min);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(TcpClientTest, GivesUpAnAttemptThatNobodyAnswers)
{
    // Once a listener's queue is full, the system ignores further attempts.
    QTcpServer deaf;
    deaf.setListenBacklogSize(0);
    ASSERT_TRUE(deaf.listen(QHostAddress::LocalHost));
    deaf.pauseAccepting();
    // Fills the queue for as long as it lives, as the paused listener does not take it out.
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, deaf.serverPort());
    ASSERT_TRUE(filler.waitForConnected());

    client->setConnectTimeout(3s);
    client->connectToHost(u"127.0.0.1"_s, deaf.serverPort());
    clock.advance(2999ms);
    EXPECT_TRUE(client->isConnecting());
    // 2999 ms leave the attempt running, and this one makes up the full 3 s.
    clock.advance(1ms);
    EXPECT_THAT(events, ElementsAre("timed out"));
}

TEST_F(TcpClientTest, AReceiverMayReconnectOrDeleteIt)
{
    QObject::connect(client.get(), &TcpClient::dataReceived, [this](const QByteArray &bytes) {
        // Runs inside the client's own signal: "first" starts a new connection from there,
        // anything else destroys the sender.
        bytes == "first" ? connect() : client.reset();
    });
    connect();
    server.respond("first", {});
    server.respond("second", {});
    ASSERT_TRUE(test::waitFor([this] { return !client; }));
    test::settle();
    // Neither the reconnection nor the deletion reports a close, so only the two connections are
    // listed.
    EXPECT_THAT(events, ElementsAre("connected", "connected"));
}

} // namespace
} // namespace orvelin
