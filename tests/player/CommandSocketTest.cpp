#include "player/CmdExecCln.h"

#include "account/UserInfoVO.h"
#include "core/PlayerSettingsVO.h"
#include "platform/host/Capabilities.h"
#include "player/CommClient.h"
#include "player/PlayerParsVO.h"
#include "support/base/ManualClock.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/net/HostileServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

using Cause = CommResponseEvent::Cause;
using testing::ElementsAre;

class CommandSocket : public testing::Test
{
protected:
    CommandSocket()
    {
        server.listen(QHostAddress::LocalHost);
        socket.setSessionUID(u"A1B2C3D4"_s);
        socket.setAddress(address());
    }

    QString address() const { return u"127.0.0.1:%1"_s.arg(server.serverPort()); }

    /// Lets the queue's delay pass, and reads what the server gets.
    QByteArray received()
    {
        clock.advance(10ms);
        const bool arrived = test::waitFor([&] {
            if (server.hasPendingConnections())
                peer = server.nextPendingConnection();
            return peer && peer->bytesAvailable() > 0;
        });
        return arrived ? peer->readAll() : QByteArray();
    }

    void reply(const QByteArray &text)
    {
        const qsizetype before = events.count();
        peer->write(text);
        ASSERT_TRUE(test::waitFor([&] { return events.count() > before; }));
    }

    test::ManualClock clock;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    CmdExecCln socket;
    test::SignalLog<const CommResponseEvent &> events{&socket, &CmdExecCln::commResponseEvent};
    const QByteArray preamble = "{531FFC6F-9348-4132-8BFE-E9E57450BC8A}A1B2C3D4:";
};

TEST_F(CommandSocket, SendsOneCommandOfEachLetterAtATimeAfterOnePreamble)
{
    for (const char *command : {"S", "P", "S"})
        socket.sendRequest(QLatin1String(command), false);
    EXPECT_EQ(received(), preamble + 'P');
    reply("P:0:0");
    socket.setAddress(address());
    EXPECT_EQ(received(), "S");

    peer->write("?");
    ASSERT_TRUE(clock.advanceUntil([&] { return peer->bytesAvailable() > 0; }, 2s, 1ms));
    EXPECT_EQ(peer->readAll(), "S");
    reply("S:16");
    EXPECT_THAT(events.entries(), ElementsAre(CommResponseEvent{u"P"_s, u"P:0:0"_s},
                                              CommResponseEvent{u"S"_s, u"S:16"_s}));
}

TEST_F(CommandSocket, ASilenceACloseAndARefusalEachFailTheCommandOnce)
{
    socket.sendRequest(u"R"_s, false);
    socket.sendRequest(u"S"_s, false);
    received();
    clock.advance(3s);

    socket.sendRequest(u"O"_s, false);
    EXPECT_EQ(received(), preamble + 'O');
    peer->close();
    ASSERT_TRUE(test::waitFor([&] { return events.count() == 2; }));

    server.close();
    socket.sendRequest(u"A"_s, false);
    clock.advance(10s);
    EXPECT_THAT(events.entries(), ElementsAre(CommResponseEvent{u"R"_s, {}, Cause::Error},
                                              CommResponseEvent{u"O"_s, {}, Cause::Close},
                                              CommResponseEvent{u"A"_s, {}, Cause::Error}));
}

TEST_F(CommandSocket, AServerThatSendsWithoutEndFailsTheCommandAndIsLeft)
{
    test::HostileServer flood(test::HostileServer::Behaviour::EndlessBody);
    socket.setAddress(u"127.0.0.1:%1"_s.arg(flood.port()));
    socket.sendRequest(u"S"_s, false);
    clock.advance(10ms);
    ASSERT_TRUE(test::waitFor([&] { return events.count() > 0; }));
    EXPECT_THAT(events.entries(), ElementsAre(CommResponseEvent{u"S"_s, {}, Cause::Error}));
    EXPECT_TRUE(test::waitFor([&] { return flood.openConnections() == 0; }, 2s));
    EXPECT_LT(flood.bytesSent(), 8 << 20);
}

TEST_F(CommandSocket, RepliesToNothingQueuedGiveTheCommandNoMoreTime)
{
    test::HostileServer trickle(test::HostileServer::Behaviour::Trickle);
    socket.setAddress(u"127.0.0.1:%1"_s.arg(trickle.port()));
    socket.sendRequest(u"S"_s, false);
    const auto start = Clock::uptime();
    ASSERT_TRUE(clock.advanceUntil([&] { return events.count() > 0; }, 20s, 100ms));
    EXPECT_THAT(events.entries(), ElementsAre(CommResponseEvent{u"S"_s, {}, Cause::Error}));
    EXPECT_LE(Clock::uptime() - start, CmdExecCln::kTimeout + 200ms);
    EXPECT_GT(trickle.bytesSent(), 2);
    EXPECT_TRUE(test::waitFor([&] { return trickle.openConnections() == 0; }, 2s));
}

TEST_F(CommandSocket, NothingIsHeardOfAClearedOrAnUrgentCommand)
{
    socket.sendRequest(u"S"_s, false);
    received();
    socket.clearRequestQueue();
    socket.sendRequest(u"P"_s, true);
    EXPECT_EQ(received(), "P");
    peer->write("P:0:0");
    peer->close();
    ASSERT_TRUE(test::waitFor([&] { return !socket.isConnected(); }));
    clock.advance(5s);
    EXPECT_EQ(events.count(), 0);
}

TEST_F(CommandSocket, TheSessionDelaysCommandsAnswersChallengesAndTakesLeaveOfATier)
{
    PlayerSettingsVO settings{Capabilities()};
    settings.resourceServer1_1 = address();
    UserInfoVO user;
    user.setSessionUID(u"A1B2C3D4"_s);
    PlayerParsVO pars(settings, user);
    pars.setCmdExecCln(socket, 5);
    pars.getResourceServer(u"0315"_s, Clock::now());

    pars.sendRequestDelayed(u"O"_s);
    clock.advance(500ms);
    pars.sendRequestDelayed(u"A"_s);
    clock.advance(1s);
    EXPECT_EQ(received(), preamble + 'A');
    reply("A");

    pars.sendRequestDelayed(u"A"_s);
    pars.sendChallResp_(-2);
    EXPECT_EQ(received(), "!:" + QByteArray::number(-2 ^ (0xA1B2C3D + 5)));
    reply("!:1");
    clock.advance(2s);

    pars.getResourceServer(u"0101"_s, Clock::now());
    EXPECT_EQ(received(), "P");
}

TEST_F(CommandSocket, TheOlderClientReportsOnlyItsFirstNews)
{
    CommClient client(u"SID"_s);
    const test::SignalLog news(&client, &CommClient::commResponseEvent);
    client.setAddress(address());
    client.sendRequest(CommClient::SOCK_CMD_GET_LASTNDX);
    EXPECT_EQ(received(), "{65F23688-78D5-4442-9106-74D1EFCA0DBC}SID:X");
    peer->write("X:7");
    peer->close();
    ASSERT_TRUE(test::waitFor([&] { return news.count() > 0; }));
    test::runFor(50ms);
    EXPECT_THAT(news.entries(), ElementsAre(CommResponseEvent{u"X"_s, u"X:7"_s}));
}

} // namespace
} // namespace orvelin
