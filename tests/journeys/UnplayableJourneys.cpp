/*
 * Replaces the stream servers with one that answers every request with something unplayable, and
 * checks that the program gives up with a message instead of asking for ever. Each test builds its
 * server first and hands it to playFrom(), which returns once a request has come in.
 */
#include "Journey.h"
#include "support/stream/BatchServer.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

class Unplayable : public Journey
{
protected:
    /// The error display's red sign, above its text in the middle of the screen.
    bool showsErrorSign() const
    {
        const QImage screen = display.grab();
        int red = 0;
        for (int y = 290; y < 370; ++y) {
            for (int x = 600; x < 680; ++x) {
                // Each clearly red pixel adds one: (200, 60, 60) counts, (200, 120, 60) does not.
                // More than 200 of the 6400 in the square make a sign, so a few stray red ones do
                // not.
                const QColor pixel = screen.pixelColor(x, y);
                red += pixel.red() > 160 && pixel.green() < 110 && pixel.blue() < 110;
            }
        }
        return red > 200;
    }

    /// Makes the server the only stream server there is.
    void playFrom(const BatchServer &server)
    {
        // All three entries name the same server, so a change to another one still ends up here
        // and is counted.
        service.state.streamServers = {server.address(), server.address(), server.address()};
        rememberLogin(GUI_STYLE_STB);
        start();
        waitUntilReady();
        typeChannel(devserver::kPlainChannel);
        ASSERT_TRUE(waitFor([&] { return server.requests() > 0; }));
    }
};

TEST_F(Unplayable, AStreamWithNothingToPlayEndsInAMessageAndIsAskedForNoMore)
{
    BatchServer server([](const BatchServer::Ask &ask) {
        return BatchServer::batch(ask, BatchServer::overdeclaredTag());
    });
    playFrom(server);
    ASSERT_TRUE(waitFor([&] { return showsErrorSign(); }, 10s));
    screenshot(u"unplayable-stream"_s);
    // Taken once the sign is up; the same number five seconds later shows that the asking has
    // stopped.
    const int asked = server.requests();
    EXPECT_LE(asked, 3);
    runFor(5s);
    EXPECT_EQ(server.requests(), asked);
}

TEST_F(Unplayable, ARefusedTokenThatNoRenewalHelpsEndsInAMessage)
{
    // Only the first status of a response counts.
    BatchServer server([](const BatchServer::Ask &) {
        return BatchServer::status(SESSION_STATUS_BAD_TOKEN)
               + BatchServer::status(SESSION_STATUS_NO_SEQ)
               + BatchServer::status(SESSION_STATUS_EOS);
    });
    playFrom(server);
    ASSERT_TRUE(waitFor([&] { return showsWindow(300); }, 60s));
    screenshot(u"refused-token"_s);
    // The counts are exact, so a change in how often the program tries again shows up here.
    EXPECT_EQ(server.requests(), 12);
    EXPECT_EQ(service.gateway.calls("getServerTime").size(), 3);
}

} // namespace
} // namespace orvelin::test
