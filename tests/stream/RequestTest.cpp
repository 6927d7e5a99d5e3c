#include "platform/base/Random.h"
#include "stream/QivStreamResource.h"
#include "stream/wire/StreamRequest.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

TEST(Tokens, MixTheServersTimeWithTheSession)
{
    ManualClock clock;
    const TokenGen generator(0x9ABCDEF0);
    EXPECT_EQ(generator.generateToken("A1B2C3D4", 0).mid(3), "FDB6E269DD355E54");

    // A device clock that is years off, by more than 32 bits of milliseconds.
    const QDateTime serverTime = Clock::now();
    clock.setNow(serverTime.addDays(-2000).addSecs(5000));
    EXPECT_EQ(generator.generateToken("A1B2C3D4ff", Clock::now().msecsTo(serverTime)).mid(3),
              "FDB6E269DD355E54");
}

TEST(Tokens, AreNumberedByOneCounterThatSkipsZero)
{
    const auto next = [] { return TokenGen(1).generateToken("x", 0).left(3); };
    for (int i = 0; i < 4095 && next() != "FFF"; ++i) {
    }
    EXPECT_EQ(next(), "001");
}

TEST(FastPlayModes, StepOverNormalAndStopAtTheEnds)
{
    FastPlay play;
    std::vector<int> modes;
    while (play.playFaster())
        modes.push_back(play.mode());
    while (play.playSlower())
        modes.push_back(play.mode());
    EXPECT_THAT(modes, testing::ElementsAre(5, 6, 7, 6, 5, 3, 2, 1));
}

struct Requests : testing::Test
{
    Requests()
    {
        resource.programFile = "052715-161733.flv";
        resource.userID = 1000;
        resource.miscPars = "8.2";
        resource.sessionID = "SID";
        resource.userCookie = "CK";
        resource.tokenFuncOrg = [] { return "TOKEN"; };
        resource.fastPlay = &fastPlay;
    }

    QString text(Transport transport, const ConnectionVariant &variant = kCallbackDrivenVariant)
    {
        resource.useHttpHeader = transport != Transport::RawSocket;
        resource.useUrlStream = transport == Transport::UrlStream;
        fields.server = ServerAddress::parse(server, variant);
        return makeRequestString(resource, variant, fields).value_or(StreamRequest()).text;
    }

    Random::Override random{[] { return 0.123455; }};
    FastPlay fastPlay;
    QivStreamResource resource;
    QString server = "tv.example";
    RequestFields fields{.position = {.nextSequence = 1203, .timeOffset = 25480, .strict = true},
                         .count = 9,
                         .workerNumber = 31,
                         .bufferedSeconds = 4,
                         .userAgent = "UA"};
    const QString body = "!3039.f4v?p1=1052715175078TOKEN(13345]31_8.2"
                         "&p2=SID:CK)25480.1.1203.9.0.4&p3=e";
};

TEST_F(Requests, AreExactOnEachTransport)
{
    EXPECT_EQ(text(Transport::RawSocket), "qivsp.1.0.4" + body);
    EXPECT_EQ(text(Transport::UrlStream), "http://tv.example:80/c4_" + body);
    EXPECT_EQ(text(Transport::SocketWithHead),
              "GET /s4_" + body
                  + " HTTP/1.1\r\nAccept: */*\r\nAccept-Language: en-US\r\n"
                    "Accept-Encoding: gzip, deflate\r\nUser-Agent: UA\r\n"
                    "Host: tv.example:80\r\n\r\n");

    fastPlay.playFaster();
    server = "tv.example:81";
    EXPECT_EQ(text(Transport::RawSocket), "sp.3F" + body);
    EXPECT_EQ(text(Transport::UrlStream), "http://tv.example:81/c3F_" + body);
    EXPECT_EQ(text(Transport::SocketWithHead, kSingleConnectionVariant),
              "http://tv.example:81/c4_" + QString(body).remove("]31"));
}

TEST_F(Requests, ForLiveAreStrictOnlyFromTheMessageDrivenSource)
{
    fields.position.nextSequence = 100000;
    EXPECT_TRUE(text(Transport::RawSocket).contains(")25480.0.100000."));
    EXPECT_TRUE(text(Transport::RawSocket, kMessageDrivenVariant).contains(")25480.1.100000."));
}

TEST_F(Requests, DisguiseAnyFileName)
{
    EXPECT_EQ(programFileField("a-1", 0), "-9a1");
    EXPECT_EQ(programFileField("052715.flv", 7), "-40527157");
    EXPECT_EQ(programFileField("a-2147483647-9.x-3", 1), "0a2147483648");
}

TEST_F(Requests, AreNotSentWithTextsThatWouldBreakTheHead)
{
    for (QString *field : {&server, &resource.sessionID, &resource.programFile}) {
        for (const char *evil : {"\r\nX:", " "}) {
            const QString good = std::exchange(*field, evil + *field);
            EXPECT_EQ(text(Transport::SocketWithHead), "") << good;
            *field = good;
        }
    }
}

} // namespace
} // namespace orvelin::test
