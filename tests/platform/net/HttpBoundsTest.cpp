/*
 * Sets a stream, a loader and a remote call against servers that never finish their head, send it
 * in a trickle or never end their body. Each entry of kPaths starts one kind of request and
 * reports its outcome into an Ending that the test owns; the tests then check the kind of failure,
 * the time or memory it took and that the connection was let go.
 */
#include "platform/net/Amf.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpStream.h"
#include "platform/net/RemotingClient.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/net/HostileServer.h"

#include <gmock/gmock.h>

#include <functional>

namespace orvelin {
namespace {

using Behaviour = test::HostileServer::Behaviour;
using Kind = NetError::Kind;

// The signal handlers keep a reference to this, so it must be declared before the request and
// outlive it. A request that completes sets `ended` and leaves `failure` empty, which tells
// success from failure.
struct Ending
{
    bool ended = false;
    std::optional<Kind> failure;
};

/// One of the ways in which the program speaks HTTP, and how each hostile server must end it.
struct Path
{
    const char *name;
    // Returns the object that owns the request. The test must hold on to it, since dropping it
    // would end the request early.
    std::function<std::unique_ptr<QObject>(const QUrl &, Ending &)> start;
    /// None where a body without end is what the caller asked for.
    std::optional<Kind> endlessBody;
    std::chrono::milliseconds trickleEndsAfter;
    Kind trickle;
};

// GoogleTest finds this by its name and argument type, and prints the path's name for a failed
// case instead of raw bytes.
void PrintTo(const Path &path, std::ostream *out)
{
    *out << path.name;
}

const auto kRecord = [](Ending &ending) {
    return [&ending](const NetError &error) {
        ending.ended = true;
        ending.failure = error.kind;
    };
};

const Path kPaths[] = {
    {"stream",
     [](const QUrl &url, Ending &ending) {
         auto stream = std::make_unique<HttpStream>();
         QObject::connect(stream.get(), &HttpStream::failed, kRecord(ending));
         QObject::connect(stream.get(), &HttpStream::completed, [&ending] { ending.ended = true; });
         stream->load(url);
         return stream;
     },
     std::nullopt, HttpStream::kDefaultHeadTimeout, Kind::Io},
    {"loader",
     [](const QUrl &url, Ending &ending) {
         auto loader = std::make_unique<HttpLoader>();
         // A limit of 1 MiB lets the endless body reach its bound quickly.
         loader->setSizeLimit(1024 * 1024);
         QObject::connect(loader.get(), &HttpLoader::failed, kRecord(ending));
         QObject::connect(loader.get(), &HttpLoader::completed, [&ending] { ending.ended = true; });
         loader->load(url);
         return loader;
     },
     Kind::BadAnswer, HttpStream::kDefaultHeadTimeout, Kind::Io},
    {"remote call",
     [](const QUrl &url, Ending &ending) {
         auto client = std::make_unique<RemotingClient>(url, 15s);
         // The signals can be connected only once call() has returned, so this relies on the
         // outcome coming later than that.
         RemoteCall *call = client->call(u"UserService"_s, u"getLoginInfo2"_s, {1});
         QObject::connect(call, &RemoteCall::failed, kRecord(ending));
         QObject::connect(call, &RemoteCall::answered, [&ending] { ending.ended = true; });
         return client;
     },
     Kind::BadAnswer, 15s, Kind::Timeout},
};

class HttpBounds : public testing::TestWithParam<Path>
{
protected:
    test::ManualClock clock;
};

TEST_P(HttpBounds, AnEndlessHeadFailsEarlyAndReleasesItsConnection)
{
    test::HostileServer server(Behaviour::EndlessHead);
    const qint64 residentBefore = test::residentBytes();
    Ending ending;
    const auto request = GetParam().start(server.url(), ending);
    ASSERT_TRUE(test::waitFor([&] { return ending.ended; }));
    EXPECT_EQ(ending.failure, Kind::Io);
    // `request` is still alive here, so it is the failure that released the connection and not the
    // destructor.
    EXPECT_TRUE(test::waitFor([&] { return server.openConnections() == 0; }, 2s));
    // The head's bound, and what the two ends' buffers hold.
    EXPECT_LT(server.bytesSent(), 8 << 20);
    EXPECT_LT(test::residentBytes() - residentBefore, 16 << 20);
}

TEST_P(HttpBounds, ATrickleEndsInTimeAndReleasesItsConnection)
{
    test::HostileServer server(Behaviour::Trickle);
    Ending ending;
    const auto request = GetParam().start(server.url(), ending);
    const auto start = Clock::uptime();
    ASSERT_TRUE(clock.advanceUntil([&] { return ending.ended; }, 120s, 500ms));
    EXPECT_EQ(ending.failure, GetParam().trickle);
    // The tolerance of 1000 ms leaves room for the 500 ms steps in which the clock moves.
    EXPECT_NEAR(double((Clock::uptime() - start).count()),
                double(GetParam().trickleEndsAfter.count()), 1000);
    // Bytes kept coming while the time ran out, so the limit covers the whole wait and not just a
    // silence.
    EXPECT_GT(server.bytesSent(), 10);
    EXPECT_TRUE(test::waitFor([&] { return server.openConnections() == 0; }, 2s));
}

TEST(HttpBodyBounds, AnEndlessBodyEndsAtTheCallersBound)
{
    for (const Path &path : kPaths) {
        if (!path.endlessBody)
            continue; // a stream's body may run without end
        SCOPED_TRACE(path.name);
        test::HostileServer server(Behaviour::EndlessBody);
        Ending ending;
        const auto request = path.start(server.url(), ending);
        ASSERT_TRUE(test::waitFor([&] { return ending.ended; }));
        EXPECT_EQ(ending.failure, path.endlessBody);
        EXPECT_TRUE(test::waitFor([&] { return server.openConnections() == 0; }, 2s));
    }
}

// Test names may not contain spaces, so "remote call" becomes "remotecall".
INSTANTIATE_TEST_SUITE_P(Paths, HttpBounds, testing::ValuesIn(kPaths), [](const auto &info) {
    QString name = QString::fromLatin1(info.param.name);
    return name.remove(u' ').toStdString();
});

} // namespace
} // namespace orvelin
