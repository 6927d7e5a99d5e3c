/*
 * Checks that no way of speaking HTTP hands its request to a server whose certificate cannot be
 * verified, or follows a redirect from a secure server to a plain one. A table wraps a stream, a
 * loader and a remote call in one function type, and each writes its outcome into an `Ending`. The
 * tests start a path, play the server's part by hand, wait for the ending and then compare it. One
 * test runs once per certificate case, the other sets a secure server beside a plain one.
 */
#include "platform/net/Amf.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpStream.h"
#include "platform/net/RemotingClient.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/net/ScriptedServer.h"
#include "support/net/TestAuthority.h"

#include <gmock/gmock.h>

#include <functional>

namespace orvelin {
namespace {

using test::ServerCertificate;
using Kind = NetError::Kind;

/// Stands for a password: it must reach no server but the one it is meant for.
constexpr char kSecret[] = "secret-8fd1c2";

/// How a load ended, as its caller heard it.
struct Ending
{
    // Set on success and failure alike, so a test waits for this first and then looks at `failure`
    // to learn which it was.
    bool ended = false;
    std::optional<Kind> failure;
    QByteArray answer;
    /// Only a stream says so.
    bool opened = false;
};

// Replaces the answer, as the loader and the remote call have it whole; the stream's handler
// appends piece by piece instead.
void complete(Ending &ending, const QByteArray &answer)
{
    ending.ended = true;
    ending.answer = answer;
}

void fail(Ending &ending, const NetError &error)
{
    ending.ended = true;
    ending.failure = error.kind;
}

/// One of the ways in which the program speaks HTTP. It sends `kSecret` in the body, if the request
/// has one, and its caller is told `answer` if the server answers with `response`.
struct Path
{
    const char *name;
    QByteArray marker; ///< The end of the request, for the server to wait for.
    QByteArray response;
    /// Starts a request. The result keeps it going and drops it when destroyed.
    std::function<std::unique_ptr<QObject>(const QUrl &, Ending &)> start;
};

constexpr char kAnswer[] = "stored";

// The stream sends no body, so the blank line after its headers ends the request. The other two
// end with the secret itself.
const Path kPaths[] = {
    {"stream", "\r\n\r\n", test::response(kAnswer),
     [](const QUrl &url, Ending &ending) {
         auto stream = std::make_unique<HttpStream>();
         // The handlers need a plain pointer, because the owning one moves out to the caller. They
         // hold `ending` by reference, so it has to outlive the returned object.
         HttpStream *self = stream.get();
         QObject::connect(self, &HttpStream::opened, self, [&ending] { ending.opened = true; });
         QObject::connect(self, &HttpStream::dataReceived, self,
                          [&ending](const QByteArray &bytes) { ending.answer += bytes; });
         QObject::connect(self, &HttpStream::completed, self, [&ending] { ending.ended = true; });
         QObject::connect(self, &HttpStream::failed, self,
                          [&ending](const NetError &error) { fail(ending, error); });
         stream->load(url);
         return stream;
     }},
    {"loader", kSecret, test::response(kAnswer),
     [](const QUrl &url, Ending &ending) {
         auto loader = std::make_unique<HttpLoader>();
         HttpLoader *self = loader.get();
         QObject::connect(self, &HttpLoader::completed, self,
                          [&ending, self] { complete(ending, self->data()); });
         QObject::connect(self, &HttpLoader::failed, self,
                          [&ending](const NetError &error) { fail(ending, error); });
         loader->post(url, "text/plain", kSecret);
         return loader;
     }},
    {"remote call", kSecret, test::response(amf::encodePacket({u"/1/onResult"_s, {}, kAnswer})),
     [](const QUrl &url, Ending &ending) {
         auto client = std::make_unique<RemotingClient>(url, 15s);
         // The first call of a fresh client, which is why the prepared reply is addressed to call
         // 1.
         RemoteCall *call = client->call(u"UserService"_s, u"login"_s, {kSecret});
         QObject::connect(call, &RemoteCall::answered, call, [&ending](const Value &result) {
             complete(ending, result.toString().toUtf8());
         });
         QObject::connect(call, &RemoteCall::failed, call,
                          [&ending](const NetError &error) { fail(ending, error); });
         return client;
     }},
};

class Tls : public testing::TestWithParam<test::CertificateCase>
{
protected:
    // Declared ahead of the server, so it is there before the server starts and until after it has
    // gone.
    test::TrustedTestAuthority authority;
    test::ScriptedServer server{GetParam().certificate};
};

TEST_P(Tls, EveryPathSendsItsRequestOnlyToAServerItCouldVerify)
{
    for (const Path &path : kPaths) {
        SCOPED_TRACE(path.name);
        // Declared before the request, so the request and its handlers are destroyed first.
        Ending ending;
        const auto request = path.start(server.url(u"/gateway"_s), ending);
        if (GetParam().trusted) {
            // What the server received has to end with the marker, which shows that the request
            // came through to its last byte.
            EXPECT_TRUE(server.respond(path.response, path.marker).endsWith(path.marker));
        } else {
            // Not even a request line may arrive: the connection closes with nothing read.
            EXPECT_EQ(server.receiveUntilClosed(), QByteArray());
        }
        ASSERT_TRUE(test::waitFor([&] { return ending.ended; }));
        if (GetParam().trusted) {
            EXPECT_EQ(ending.failure, std::nullopt);
            EXPECT_EQ(ending.answer, kAnswer);
        } else {
            EXPECT_EQ(ending.failure, Kind::Security);
            // Tells something about the stream alone, as the other paths leave it false in any
            // case.
            EXPECT_FALSE(ending.opened);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Certificates, Tls, testing::ValuesIn(test::kCertificateCases),
                         testing::PrintToStringParamName());

TEST(TlsRedirect, IsFollowedOnlyWhileItStaysSecure)
{
    const test::TrustedTestAuthority authority;
    test::ScriptedServer secure(ServerCertificate::ForThisHost);
    test::ScriptedServer plain;
    // Status 307 keeps the method and the body, so the request that follows ends with the same
    // marker as the first. The string holds the rest of the status line and the Location header
    // together.
    const auto redirect = [](const QUrl &to) {
        return test::response({}, "307 Temporary Redirect\r\nLocation: " + to.toEncoded());
    };

    for (const Path &path : kPaths) {
        SCOPED_TRACE(path.name);
        Ending followed;
        const auto first = path.start(secure.url(), followed);
        secure.respond(redirect(secure.url(u"/there"_s)), path.marker);
        // The spaces around the path match it as the target in the request line, between the
        // method and the version.
        EXPECT_TRUE(secure.respond(path.response, path.marker).contains(" /there "));
        ASSERT_TRUE(test::waitFor([&] { return followed.ended; }));
        EXPECT_EQ(followed.answer, kAnswer);

        Ending refused;
        const auto second = path.start(secure.url(), refused);
        secure.respond(redirect(plain.url()), path.marker);
        ASSERT_TRUE(test::waitFor([&] { return refused.ended; }));
        EXPECT_EQ(refused.failure, Kind::Security);
        // A connection that must not come cannot be waited for, so pending events get their turn
        // before the plain server is asked.
        test::settle();
        EXPECT_FALSE(plain.hasPendingConnections());
    }
}

} // namespace
} // namespace orvelin
