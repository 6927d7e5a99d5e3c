#include "stream/QivStreamResource.h"
#include "stream/wire/StreamConnection.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/net/HostileServer.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using Behaviour = HostileServer::Behaviour;

constexpr auto kConnectTimeout = 2500ms;
constexpr auto kFetchTimeout = 6s;
constexpr Transport kTransports[] = {Transport::RawSocket, Transport::SocketWithHead,
                                     Transport::UrlStream};
const QByteArray kHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

/// One connection of the callback-driven kind, whose variant offers all three transports.
struct Connections : testing::Test
{
    Connections()
    {
        resource.programFile = "052715-161733.flv";
        resource.userID = 1000;
        resource.sessionID = "SID";
        resource.userCookie = "CK";
        resource.tokenFuncOrg = [] { return "TOKEN"; };
        resource.fastPlay = &fastPlay;
        QObject::connect(&connection, &StreamConnection::arrived, [this](const Arrival &arrival) {
            if (arrival.status)
                statuses.append(*arrival.status);
        });
        QObject::connect(&connection, &StreamConnection::completed, [this] { ++completions; });
        QObject::connect(&connection, &StreamConnection::failed,
                         [this](const StreamErrorEvent &error) { errors.append(error.id); });
    }

    void open(const HostileServer &server, Transport transport,
              std::optional<std::chrono::milliseconds> fetchTimeout = std::nullopt)
    {
        resource.useHttpHeader = transport != Transport::RawSocket;
        resource.useUrlStream = transport == Transport::UrlStream;
        const QString address = u"127.0.0.1:%1"_s.arg(server.port());
        connection.open(resource,
                        {.server = ServerAddress::parse(address, kCallbackDrivenVariant),
                         .position = {.nextSequence = 1203},
                         .count = 9},
                        {.connect = kConnectTimeout, .fetch = fetchTimeout});
    }

    ManualClock clock;
    FastPlay fastPlay;
    QivStreamResource resource;
    StreamConnection connection{kCallbackDrivenVariant};
    QList<int> statuses;
    int completions = 0;
    QList<int> errors;
};

TEST_F(Connections, EndTheResponseAtItsStatusOnEveryTransport)
{
    for (const auto &[transport, head] :
         {std::pair(Transport::RawSocket, QByteArray()),
          std::pair(Transport::SocketWithHead, kHead), std::pair(Transport::UrlStream, kHead)}) {
        SCOPED_TRACE(int(transport));
        statuses.clear();
        completions = 0;
        HostileServer flood(Behaviour::StatusFlood, head);
        open(flood, transport);
        ASSERT_TRUE(waitFor([&] { return completions == 1; }));
        EXPECT_THAT(statuses,
                    testing::ElementsAre(GlobalConsts::SESSION_STATUS_CHALLENGE_MISMATCH));
        EXPECT_TRUE(waitFor([&] { return flood.openConnections() == 0; }, 2s));
        EXPECT_FALSE(connection.isConnected());
        runFor(50ms);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(Connections, TakeAnEndlessHttpHeadForAnIoErrorOnEveryTransport)
{
    for (const Transport transport : kTransports) {
        SCOPED_TRACE(int(transport));
        errors.clear();
        HostileServer endless(Behaviour::EndlessHead);
        open(endless, transport);
        ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
        EXPECT_THAT(errors, testing::ElementsAre(StreamErrorEvent::ID_ERROR));
        EXPECT_TRUE(waitFor([&] { return endless.openConnections() == 0; }, 2s));
        EXPECT_LT(endless.bytesSent(), 8 << 20);
    }
}

TEST_F(Connections, EndATrickleWithinTheTimeOutsOfEveryTransport)
{
    // An HTTP stream reads the head itself and gives it the connect time-out; over a socket the
    // head is part of the response, which the fetch time-out bounds.
    struct Case
    {
        Transport transport;
        int error;
        std::chrono::milliseconds after;
    };
    for (const auto &[transport, error, after] :
         {Case{Transport::RawSocket, StreamErrorEvent::ID_TIMEOUT, kFetchTimeout},
          Case{Transport::SocketWithHead, StreamErrorEvent::ID_TIMEOUT, kFetchTimeout},
          Case{Transport::UrlStream, StreamErrorEvent::ID_ERROR, kConnectTimeout}}) {
        SCOPED_TRACE(int(transport));
        errors.clear();
        HostileServer trickle(Behaviour::Trickle);
        open(trickle, transport, kFetchTimeout);
        const auto start = Clock::uptime();
        ASSERT_TRUE(clock.advanceUntil([&] { return !errors.isEmpty(); }, 60s, 100ms));
        EXPECT_THAT(errors, testing::ElementsAre(error));
        EXPECT_NEAR(double((Clock::uptime() - start).count()), double(after.count()), 200);
        EXPECT_GT(trickle.bytesSent(), 0);

        // A time-out may leave the connection standing, but no longer than the next request.
        open(trickle, transport, kFetchTimeout);
        EXPECT_TRUE(waitFor([&] { return trickle.connections() == 2; }, 2s));
        EXPECT_TRUE(waitFor([&] { return trickle.openConnections() == 1; }, 2s));
        connection.close();
        EXPECT_TRUE(waitFor([&] { return trickle.openConnections() == 0; }, 2s));
    }
}

} // namespace
} // namespace orvelin::test
