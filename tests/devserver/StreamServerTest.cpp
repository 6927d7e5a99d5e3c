#include "StreamTest.h"

#include "devserver/Flv.h"

#include <QImage>

namespace orvelin::devserver {
namespace {

using testing::ElementsAre;

TEST(Token, MatchesValuesWorkedOutApart)
{
    EXPECT_EQ(tokenBody(0x9ABCDEF0, "1A2B3C4D-0000", {12, 0}), "462F1DF0DD355E54");
    // Here the first half of the state has its top bit set.
    EXPECT_EQ(tokenBody(0x9ABCDEF0, "1A2B3C4D-0000", {17, 30}), "B07161704060B92");
    EXPECT_EQ(tokenBody(0x9ABCDEF0, "nothing", {0, 0}), "3D3AE5BC3F196FFA");
}

TEST_F(StreamServerTest, ServesTheSameRecordsOnAllThreeTransports)
{
    const QByteArray records = fetch({});
    EXPECT_THAT(indexesOf(records), ElementsAre(kHeader, 5000, 5001));
    EXPECT_TRUE(get(url("/c4_" + body({}))) == records);

    const QByteArray response =
        Peer(server, "GET /s4_" + body({}) + " HTTP/1.1\r\nHost: " + server.address() + "\r\n\r\n")
            .waitForEnd();
    const qsizetype headEnd = response.indexOf("\r\n\r\n");
    EXPECT_GE(headEnd, 120);
    EXPECT_TRUE(response.mid(headEnd + 4) == records);
    EXPECT_EQ(server.batches().size(), 3);
}

TEST_F(StreamServerTest, InterleavedConnectionsOnAnyServerMakeUpOneStream)
{
    const auto first = payloadsOf(fetch({.worker = "]20"}));
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(numberAt(first[0], 12), 5000);
    const Batch other{.sequence = 5001, .worker = "]21", .timeOffset = numberAt(first[0], 16)};
    const auto second = payloadsOf(Peer(service.altServer, raw(other)).waitForEnd());
    ASSERT_EQ(second.size(), 2);

    const QByteArray stream = first[0].mid(20) + first[1].mid(12) + second[0].mid(12)
                              + first[2].mid(12) + second[1].mid(12);
    EXPECT_TRUE(stream == flvStream({recording, 5000}, 4));
}

TEST_F(StreamServerTest, TheOlderFormHasTheShorterHeader)
{
    EXPECT_EQ(payloadsOf(fetch({.worker = ""})).value(0).indexOf("FLV\x01"), 12);
}

TEST_F(StreamServerTest, FastPlayKeepsTheSequencesConsecutive)
{
    modes = u"4387.%1"_s.arg(7 << 12);
    const QByteArray records = Peer(server, "sp.3F" + body({})).waitForEnd();
    EXPECT_THAT(indexesOf(records), ElementsAre(kHeader, 5000, 5001));
    EXPECT_TRUE(get(url("/c3F_" + body({}))) == records);
    EXPECT_TRUE(server.requests().last().fastPlayForm);
    EXPECT_EQ(server.requests().last().playback.value_or(Playback()).secondOf(5001), 5008);
}

TEST_F(StreamServerTest, PacesLiveByTheClock)
{
    recording.day = service.state.today();
    const int edge = 12 * 3600 - recording.channelId;
    service.state.liveDelay = 2s;
    Peer peer(server, raw({.sequence = kLiveSequence, .count = 3}));
    ASSERT_TRUE(test::waitFor([&] { return indexesOf(peer.bytes).size() == 3; }));
    clock.advance(999ms);
    test::runFor(30ms);
    EXPECT_THAT(indexesOf(peer.bytes), ElementsAre(kHeader, edge - 2, edge - 1));
    clock.advance(1ms);
    EXPECT_THAT(indexesOf(peer.waitForEnd()), ElementsAre(kHeader, edge - 2, edge - 1, edge));

    EXPECT_THAT(indexesOf(fetch({.sequence = edge + 180, .count = 1})),
                ElementsAre(kHeader, edge - 1));
    EXPECT_THAT(indexesOf(fetch({.sequence = edge + 180, .timeOffset = 0})),
                ElementsAre(kStatusNoSequence));
}

TEST_F(StreamServerTest, EndsWithTheRecording)
{
    const int last = recording.length() - 1;
    EXPECT_THAT(indexesOf(fetch({.sequence = last})),
                ElementsAre(kHeader, last, kStatusEndOfStream));
    EXPECT_EQ(Peer(server, preamble() + 'S').waitForReply(), "S:16384");
}

TEST_F(StreamServerTest, RefusesWhatAStrictServerWould)
{
    const auto expectRefusal = [&](int status) {
        EXPECT_THAT(indexesOf(fetch({})), ElementsAre(status));
        EXPECT_EQ(get(progressiveUrl(5000)), "403");
    };
    clockError = 121;
    expectRefusal(kStatusBadToken);
    clockError = 0;

    recording.day = recording.day.addDays(-14);
    expectRefusal(kStatusNoSequence);
    recording = {kInactiveChannel, service.state.today()};
    expectRefusal(kStatusSubscriptionExpired);

    recording.channelId = kPlainChannel;
    userId = kAdministrator;
    expectRefusal(kStatusSessionExpired);
    userId = kSubscriber;
    service.gateway.answer("terminateSession", {session});
    expectRefusal(kStatusSessionExpired);

    EXPECT_EQ(Peer(server, raw({}).replace("!3039", "!03039")).waitForEnd(), "");
    EXPECT_EQ(get(url("/c4_" + body({.count = 0}))), "400");
    EXPECT_FALSE(server.requests().last().wellFormed);
}

TEST_F(StreamServerTest, MisbehavesOnDemand)
{
    server.closeAfter(1, 1);
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000));
    server.corruptRecord(5001);
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000));
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000, 5001));

    server.sendStatus(65536, 1);
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000, 65536));
    EXPECT_EQ(Peer(server, preamble() + 'S').waitForReply(), "S:65536");
    server.heal();

    server.block(RequestKind::RawSocket);
    EXPECT_EQ(fetch({}), "");
    EXPECT_EQ(indexesOf(get(url("/c4_" + body({})))).size(), 3u);

    server.heal();
    server.clearRequests();
    server.staySilent();
    Peer unanswered(server, raw({}));
    test::waitForRequest(server, RequestKind::RawSocket);
    server.refuse();
    EXPECT_EQ(unanswered.waitForEnd(), "");
    EXPECT_EQ(fetch({}), "");
    server.heal();
    EXPECT_EQ(indexesOf(fetch({})).size(), 3u);
}

TEST_F(StreamServerTest, ThrottlesEachConnectionByItself)
{
    server.throttle(20000);
    Peer first(server, raw({}));
    Peer second(server, raw({}));
    test::waitForRequest(server, RequestKind::RawSocket, 2);
    clock.advance(1s);
    ASSERT_TRUE(test::waitFor([&] { return first.bytes.size() + second.bytes.size() >= 40000; }));
    EXPECT_EQ(first.bytes.size(), 20000);
    EXPECT_EQ(second.bytes.size(), 20000);
    server.heal();
    EXPECT_EQ(indexesOf(first.waitForEnd()).size(), 3u);
}

TEST_F(StreamServerTest, AnswersCommandsAndChecksTheChallenge)
{
    service.state.sessions[session = "00000FF9-AAAA"].userId = kSubscriber;
    get(playlistUrl(5000));
    Peer peer(server, preamble() + 'O');
    EXPECT_EQ(peer.waitForReply(), "O:5000");
    EXPECT_EQ(peer.say("R"), "R:1");
    EXPECT_EQ(peer.say("S"), "S:8");

    const int answer =
        peer.say("P").split(':').value(2).toInt() ^ (0xFF + service.state.keys.challengeAddend);
    EXPECT_EQ(peer.say("!:" + QByteArray::number(answer)), "!:1");
    EXPECT_EQ(peer.say("!:" + QByteArray::number(answer - 1)), "!:0");
    EXPECT_EQ(peer.say("S"), "S:512");
    peer.client.write("Z");
    EXPECT_EQ(peer.waitForEnd(), "");
}

TEST_F(StreamServerTest, ServesPicturesAndTakesReports)
{
    const QByteArray preview =
        get(url(u"/1.3_%1_4387&p2=5000&p3=0&p4=%2)"_s.arg(maskedStart(), session)));
    EXPECT_FALSE(QImage::fromData(preview).isNull());

    const QByteArray snapshot =
        get(url(u"/snp2_!3039.f4v?p1=%1&p2=5000.25&p3=2.960.540&p4=%2&p5=%3_4387&p6=%4 "_s.arg(
            stem(), token(), added(), session)));
    EXPECT_FALSE(QImage::fromData(snapshot.mid(snapshot.front() + 5)).isNull());

    EXPECT_EQ(get(url(u"/uant_!3039.f4v?p1=%1&p2=5000&p3=?0&p5=%2&p6=%3!"_s.arg(stem(), added(),
                                                                                session))),
              "");
    const StreamRequest report = server.requests().last();
    EXPECT_EQ(report.action, "?0");
    EXPECT_EQ(report.recording, recording);
    EXPECT_EQ(report.userId, kSubscriber);
}

} // namespace
} // namespace orvelin::devserver
