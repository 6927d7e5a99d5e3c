/*
 * Plays seconds of FLV from local test servers through the stream sources in slots 0 to 2 and
 * compares the bytes fed to the player with those the servers hold. The Sources fixture joins a
 * hand-driven clock, the test service, a fake engine and a StreamRig; Deliveries and EverySource
 * add parameters to it. A test mostly prepares the servers and the resource, calls play(), and
 * then lets feedsInOrder(), reports() or batch() advance the clock until the goal or a time limit
 * is reached. Settings made after play() meet a stream that is already running.
 */
#include "devserver/Clips.h"
#include "devserver/Flv.h"
#include "platform/media/MpvEngine.h"
#include "platform/ui/Downscale.h"
#include "stream/QivStreamSourceTest.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/media/FakeEngine.h"
#include "support/service/PictureCounter.h"
#include "support/stream/BatchServer.h"
#include "support/stream/StreamRig.h"

#include <gmock/gmock.h>

namespace orvelin {

// The enumerators count from 1, so RawSocket reads index 0 and UrlStream, which is 3, reads index
// 2. Deliveries builds its case names from this text, so it has to stay free of spaces.
static void PrintTo(Transport transport, std::ostream *out)
{
    constexpr const char *kNames[] = {"RawSocket", "SocketWithHead", "UrlStream"};
    *out << kNames[int(transport) - 1];
}

namespace test {
namespace {

using namespace GlobalConsts;
using devserver::RequestKind;
using testing::ElementsAre;

// These are values of streamSourceNdx and also indices into kSlotNames, so the two orders have to
// agree.
constexpr int kSingle = 0;
constexpr int kCallbackDriven = 1;
constexpr int kMessageDriven = 2;
constexpr int kStart = StreamRig::kStartSec;
constexpr const char *kSlotNames[] = {"Single", "CallbackDriven", "MessageDriven"};

struct Sources : testing::Test
{
    void play(int slot)
    {
        resource.streamSourceNdx = slot;
        rig.play();
    }

    /// Plays on until `count` seconds have been fed, and compares them with what the first request
    /// was promised.
    testing::AssertionResult feedsInOrder(int count)
    {
        // `count` is held against the rig's running total, so a caller that wants five more
        // seconds passes rig.fedSequences + 5.
        if (!clock.advanceUntil([&] { return rig.fedSequences >= count; }, 200s, 25ms))
            return testing::AssertionFailure() << "only " << rig.fedSequences << " were fed";
        // A live start has no second fixed beforehand, so the one that SetUp() noted is expected;
        // it must have been set by now. An archive start uses startSec in yesterday's recording.
        const int first = resource.requestLive ? *firstLiveSecond : resource.startSec;
        const auto recording = devserver::Recording{
            StreamRig::kChannel, service.state.today().addDays(resource.requestLive ? 0 : -1)};
        // Whatever was fed is compared, not just the first `count` seconds, so a gap, a repeat or
        // a second header anywhere makes the bytes differ.
        if (rig.fed != devserver::flvStream({recording, first}, rig.fedSequences))
            return testing::AssertionFailure() << "other bytes were fed";
        return testing::AssertionSuccess();
    }

    // Looks at the newest event alone, so a status that is followed by another event before the
    // next look, 25 ms later, goes unnoticed.
    bool reports(int status)
    {
        return clock.advanceUntil(
            [&] { return !rig.events.isEmpty() && rig.events.last().eventCode == status; }, 60s,
            25ms);
    }

    // Returns the last of the `count` requests waited for, so 2 gives the second. If they do not
    // come, the expectation fails without ending the test, and value() yields a default request
    // instead of reading past the list.
    devserver::StreamRequest batch(const devserver::StreamServer &server, qsizetype count = 1)
    {
        EXPECT_TRUE(clock.advanceUntil([&] { return server.batches().size() >= count; }));
        return server.batches().value(count - 1);
    }

    void SetUp() override
    {
        QObject::connect(&mainServer, &devserver::StreamServer::requestReceived, &rig,
                         [this](const devserver::StreamRequest &request) {
                             // Later requests leave the value alone, since a retry or a next batch
                             // does not change where the playback began.
                             if (!firstLiveSecond && request.playback)
                                 firstLiveSecond = request.playback->firstSequence;
                         });
    }

    // The order matters: the rig is built from service and engine and is destroyed before them.
    // firstLiveSecond also has to outlast the rig, the context of the handler that writes to it,
    // and `resource` refers into the rig, so it comes last.
    ManualClock clock;
    TestService service;
    devserver::StreamServer &mainServer = service.mainServer;
    devserver::StreamServer &altServer = service.altServer;
    FakeEngine engine;
    std::optional<int> firstLiveSecond;
    StreamRig rig{service, engine};
    QivStreamResource &resource = rig.resource;
};

// Slot, transport and whether the start is live: three by three by two gives 18 cases, with names
// like SingleRawSocketLive.
struct Deliveries : Sources, testing::WithParamInterface<std::tuple<int, Transport, bool>>
{};

TEST_P(Deliveries, FeedExactlyTheServedBytes)
{
    const auto [slot, transport, live] = GetParam();
    rig.useTransport(transport);
    if (live)
        rig.useLive();
    play(slot);

    EXPECT_TRUE(feedsInOrder(40));
    EXPECT_EQ(rig.player.state(), MediaPlayerState::Playing);
    EXPECT_TRUE(rig.events.isEmpty());
    EXPECT_TRUE(rig.cursors.isEmpty());

    // With SocketWithHead the Single slot sends an HttpStream request where the other two send
    // HttpSocket. The index works as in PrintTo: SocketWithHead is 2 and picks the middle entry.
    const RequestKind kinds[] = {
        RequestKind::RawSocket, slot == kSingle ? RequestKind::HttpStream : RequestKind::HttpSocket,
        RequestKind::HttpStream};
    EXPECT_EQ(mainServer.requests().first().kind, kinds[int(transport) - 1]);
}

INSTANTIATE_TEST_SUITE_P(All, Deliveries,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Values(Transport::RawSocket,
                                                          Transport::SocketWithHead,
                                                          Transport::UrlStream),
                                          testing::Bool()),
                         [](const auto &info) {
                             return kSlotNames[std::get<0>(info.param)]
                                    + testing::PrintToString(std::get<1>(info.param))
                                    + (std::get<2>(info.param) ? "Live" : "Archive");
                         });

struct EverySource : Sources, testing::WithParamInterface<int>
{
    // Hides the base method, so that a test writes play() for the slot it was instantiated with.
    void play() { Sources::play(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Slot, EverySource, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int> &info) {
                             return kSlotNames[info.param];
                         });

TEST_P(EverySource, ShowsRealFrames)
{
    clock.setRunning(true);
    MpvEngine decoder({MpvOptions::Surface::Software, true});
    // A window of its own, drawn as the stage draws, also where the screen has fewer pixels.
    Downscale::install(decoder.surface());
    decoder.surface()->resize(640, 360);
    decoder.surface()->show();
    // The fixture's rig is tied to the fake engine, so real decoding takes a second one, whose own
    // resource needs the slot. Declared after the decoder, it is gone before it.
    StreamRig real(service, decoder);
    real.resource.streamSourceNdx = GetParam();
    real.play();

    // The counter is read back from the drawn picture and is empty while none can be read. Seconds
    // from kStart + 1 to kStart + 29 pass, so neither a picture of the first second nor one from a
    // wrong position will do.
    EXPECT_TRUE(waitFor([&] {
        const auto counter = readCounter(Downscale::picture(decoder.surface()).toImage());
        return counter && counter->second > kStart && counter->second < kStart + 30;
    }));
}

TEST_P(EverySource, LosesNothingWhenResponsesEndMidBatch)
{
    // No response brings more than two seconds, so feeding 30 takes at least 15 of them, and the
    // follow-ups must fetch exactly what is missing.
    for (devserver::StreamServer *server : service.streamServers())
        server->closeAfter(2);
    play();
    EXPECT_TRUE(feedsInOrder(30));
}

TEST_P(EverySource, LosesNothingWhenTheServerDiesAndTheNextStaysSilent)
{
    play();
    ASSERT_TRUE(feedsInOrder(3));
    // A refusal is noticed at once, but silence has to be timed by the source itself before it
    // turns to the supplementary server.
    mainServer.refuse();
    altServer.staySilent();
    EXPECT_TRUE(feedsInOrder(55));
    EXPECT_FALSE(service.supplServer.batches().isEmpty());
}

TEST_P(EverySource, FeedsOneHeaderThatFitsTheDataOfARetriedLiveStart)
{
    mainServer.closeAfter(0, 1);
    altServer.delayAnswers(2s);
    rig.useLive();
    play();
    // Only the newer header names its first sequence, for the retry to ask for.
    if (GetParam() == kSingle)
        firstLiveSecond = batch(altServer).playback.value().firstSequence;
    // For Single the expected start has been moved to that of the retry; the other slots keep the
    // second first asked of the main server.
    EXPECT_TRUE(feedsInOrder(20));
}

TEST_P(EverySource, ReportsTheEndOnlyAfterAllHasPlayed)
{
    // Eight seconds before the end of yesterday's recording, the one an archive request plays, so
    // exactly eight sequences are left to feed.
    resource.startSec =
        devserver::Recording{StreamRig::kChannel, service.state.today().addDays(-1)}.length() - 8;
    play();
    ASSERT_TRUE(reports(SESSION_STATUS_EOS));
    EXPECT_EQ(rig.fedSequences, 8);
    // With less than a second buffered at the time of the report, the end was not announced while
    // the last seconds still waited to play.
    EXPECT_LT(rig.stream().bufferLength(), 1);
}

TEST_P(EverySource, MayBeReplacedInsideItsStatusEvent)
{
    for (devserver::StreamServer *server : service.streamServers())
        server->sendStatus(SESSION_STATUS_OVERSUB, 2);
    play();
    int status = 0;
    // rig.play() replaces the stream while that stream is still emitting, so the source must cope
    // with its own replacement when the emission returns. The servers are healed first, or the new
    // playback would meet the same status after two sequences.
    QObject::connect(&rig.stream(), &QivStreamNetStream::qivStreamEvent, &rig,
                     [&](const QivStreamEvent &event) {
                         status = event.eventCode;
                         for (devserver::StreamServer *server : service.streamServers())
                             server->heal();
                         resource.workerCount = 2;
                         rig.play();
                     });
    ASSERT_TRUE(clock.advanceUntil([&] { return status != 0; }));
    EXPECT_EQ(status, SESSION_STATUS_OVERSUB);
    EXPECT_TRUE(feedsInOrder(12));
}

TEST_P(EverySource, HasTheProgrammesEndCheckedWhileStarved)
{
    play();
    ASSERT_TRUE(feedsInOrder(2));
    for (devserver::StreamServer *server : service.streamServers())
        server->staySilent();
    EXPECT_TRUE(reports(SESSION_STATUS_CHECK_EPG_END));
    EXPECT_FALSE(rig.cursors.isEmpty());
}

TEST_P(EverySource, FallsSilentOnceCleared)
{
    rig.plugin.clearSource();
    mainServer.staySilent();
    play();
    batch(mainServer);
    EXPECT_EQ(rig.plugin.getServerInUseAddr(), mainServer.address());

    rig.player.setMedia(nullptr);
    rig.plugin.clearSource();
    // Gives a leftover timer or retry a minute to show itself. The one request counted below was
    // made before clearing; a second would mean that the source still acts on its own.
    clock.advance(60s);
    EXPECT_TRUE(waitFor([&] { return mainServer.connectionCount() == 0; }));
    EXPECT_EQ(mainServer.requests().size() + altServer.requests().size(), 1);
    EXPECT_TRUE(rig.cursors.isEmpty());
}

TEST_P(EverySource, ReportsRunawayTimeStamps)
{
    resource.workerCount = 0;
    play();
    ASSERT_TRUE(feedsInOrder(2));
    // Taken from a batch really served, so the sequence appended next belongs to the same playback
    // and is out of place only by its time, 2000 s past the start.
    const auto served = *mainServer.batches().first().playback;
    rig.stream().appendBytes(devserver::flvSequence(served, kStart + 2000));
    clock.advance(1s);
    ASSERT_EQ(rig.events.size(), 1);
    EXPECT_EQ(rig.events[0].eventType, QivStreamEvent::TYPE_IO_ERRORS_);
    EXPECT_EQ(rig.events[0].data.retryCount,
              GetParam() == kSingle ? std::nullopt : std::optional(1));
}

TEST_P(EverySource, GivesUpAStreamThatHoldsNothingToPlay)
{
    const QByteArray contents[] = {
        BatchServer::overdeclaredTag(),
        {},
        // A whole frame, of the same instant every time.
        QByteArray::fromHex("0900000500000000000000"
                            "1701000000"
                            "00000010"),
    };
    for (const auto &flv : contents) {
        BatchServer server(
            [&](const BatchServer::Ask &ask) { return BatchServer::batch(ask, flv); });
        // Every address leads to this round's server, so no fallback can reach sound data. Server
        // and error log are new for each content, which ties the single error to it.
        resource.mainServer_ = resource.altServer_ = resource.suplServer_ = resource.orgMainSrv =
            server.address();
        resource.serverList = {server.address(), server.address(), server.address()};
        SignalLog errors(&rig.plugin, &QivStreamPlugin::uncaughtError);
        play();

        // A minute, in the steps of the feed.
        EXPECT_FALSE(clock.advanceUntil([] { return false; }, 60s, 25ms));
        // A source that went on asking for as long as the minute lasts would exceed one request
        // per connection.
        EXPECT_LE(server.requests(), resource.connectionCount());
        EXPECT_EQ(errors.count(), 1);
        EXPECT_NE(rig.player.state(), MediaPlayerState::PlaybackError) << "valid FLV all the same";
        EXPECT_TRUE(rig.events.isEmpty());
        EXPECT_TRUE(rig.cursors.isEmpty());
    }
}

TEST_F(Sources, MessageDrivenWorkersInterleaveFromTheHeader)
{
    play(kMessageDriven);
    // Three workers with eight seconds each cover 24, so feeding 30 takes a fourth request, which
    // first(4) below relies on.
    ASSERT_TRUE(feedsInOrder(30));
    std::vector<std::tuple<int, int, int, bool>> asked;
    for (const auto &request : mainServer.batches().first(4))
        asked.emplace_back(*request.worker, request.sequence - kStart, request.count,
                           request.strict);
    // Workers 31 and 32 may ask in either order, so just these two are sorted; worker 30 has to
    // come first.
    std::sort(asked.begin() + 1, asked.begin() + 3);
    // Each tuple is worker, offset, count and strict. Worker 30 takes the offsets 0, 3, 6 and so
    // on up to 21, so its next batch begins at 3 * 8 = 24.
    EXPECT_THAT(asked, ElementsAre(std::tuple(30, 0, 8, false), std::tuple(31, 1, 8, true),
                                   std::tuple(32, 2, 8, true), std::tuple(30, 24, 8, true)));
    EXPECT_EQ(rig.stream().serverShortLabel, "M");
}

TEST_F(Sources, MessageDrivenWorkersAskTheNextServerOnlyForWhatIsMissing)
{
    resource.workerCount = 1;
    mainServer.closeAfter(4, 1);
    play(kMessageDriven);
    // The main server gave kStart to kStart + 3, so the next one is asked from kStart + 4 on and
    // not for the whole batch again.
    EXPECT_EQ(batch(altServer).count, 5);
    EXPECT_EQ(batch(altServer).sequence, kStart + 4);

    const auto switched = Clock::uptime();
    batch(mainServer, 2);
    EXPECT_GT(Clock::uptime() - switched, 29s);
}

TEST_F(Sources, MessageDrivenWorkersTryARefusedTokenThreeMoreTimes)
{
    resource.serverTimeDelta = 3'600'000;
    play(kMessageDriven);
    ASSERT_TRUE(reports(SESSION_STATUS_BAD_TOKEN));
    // Would bring out a second report or a fifth request. Two requests to the main server and two
    // to the others make the first try and three more.
    clock.advance(10s);
    EXPECT_EQ(rig.events.size(), 1);
    EXPECT_EQ(mainServer.batches().size(), 2);
    EXPECT_EQ(altServer.batches().size() + service.supplServer.batches().size(), 2);
}

TEST_F(Sources, MessageDrivenPlaybackEndsAtADamagedRecord)
{
    // The other two slots fetch a damaged record again; here it ends in an uncaught error.
    SignalLog errors(&rig.plugin, &QivStreamPlugin::uncaughtError);
    mainServer.corruptRecord(kStart + 4);
    play(kMessageDriven);
    ASSERT_TRUE(clock.advanceUntil([&] { return errors.count() > 0; }));
    EXPECT_EQ(errors.last(), "SrcWorker: missing endsign");
}

TEST_F(Sources, AFixedServerOutlastsThePlayback)
{
    play(kMessageDriven);
    EXPECT_TRUE(resource.onBufferSeqsClick());
    EXPECT_TRUE(resource.onBufferSeqsClick());
    play(kMessageDriven);
    // Lets requests of the first playback arrive before the list is cleared; a late one would look
    // as if the new playback had used the main server.
    runFor(50ms);
    mainServer.clearRequests();
    ASSERT_TRUE(feedsInOrder(45));
    EXPECT_TRUE(mainServer.batches().isEmpty());
    EXPECT_EQ(rig.plugin.getServerInUseAddr(), altServer.address());
    EXPECT_TRUE(resource.onBufferSeqsClick());
    EXPECT_FALSE(resource.onBufferSeqsClick());
}

TEST_F(Sources, DamagedRecordsAreFetchedAgainWithoutLossOrRepeat)
{
    // The very first record, one inside a block, and the first of a later block.
    for (const int slot : {kSingle, kCallbackDriven}) {
        for (const int damaged : {0, 2, 5, 15})
            mainServer.corruptRecord(kStart + damaged);
        play(slot);
        EXPECT_TRUE(feedsInOrder(35)) << slot;
    }
}

TEST_F(Sources, TheSearchFindsTheTransportThatIsNotBlocked)
{
    // HttpStream stays open, and that is what UrlStream sends from either slot.
    for (devserver::StreamServer *server : service.streamServers()) {
        server->block(RequestKind::RawSocket);
        server->block(RequestKind::HttpSocket);
    }
    for (const int slot : {kSingle, kCallbackDriven}) {
        resource.protoAutoSelect = true;
        play(slot);
        EXPECT_TRUE(feedsInOrder(20)) << slot;
        EXPECT_THAT(rig.transportsFound, ElementsAre(3)) << slot;
    }
}

TEST_F(Sources, ASlowServerIsLeftAndLaterTriedAgain)
{
    // At half the video's rate, one second of picture takes two to arrive, so the buffer is bound
    // to drain.
    mainServer.throttle(devserver::Clips::built().videoBytesPerSecond() / 2);
    resource.workerCount = 1;
    for (const int slot : {kSingle, kCallbackDriven}) {
        altServer.clearRequests();
        play(slot);
        batch(altServer);
        // Cleared after the switch, so that the wait below needs a new request and is not met by
        // the one that began the playback.
        mainServer.clearRequests();
        batch(mainServer);
        EXPECT_TRUE(feedsInOrder(rig.fedSequences + 5)) << slot;
    }
}

TEST_F(Sources, AStalledResponseIsAskedForAgainWhereNoOtherServerMayBeUsed)
{
    resource.isDynamic = false;
    resource.suplServer_.clear();
    // Twice the video's rate keeps playback supplied while the response is still under way when
    // the server falls silent.
    mainServer.throttle(devserver::Clips::built().videoBytesPerSecond() * 2);
    play(kSingle);
    ASSERT_TRUE(feedsInOrder(2));
    mainServer.staySilent();
    // A sequence beyond kStart shows that the retry asks for the rest and does not start over.
    EXPECT_GT(batch(mainServer, 2).sequence, kStart);
}

TEST_F(Sources, TheSpeedTestFetchesOneBatchFromOneServer)
{
    QivStreamSourceTest client;
    int sequences = 0;
    qint64 bytes = 0;
    // Counts worker 2 alone, so reaching 30 also proves that workerNdx gets through to the
    // callback.
    client.onSeqReceivedCB = [&](int workerNdx) { sequences += workerNdx == 2 ? 1 : 0; };
    client.onBytesReceivedCB = [&](qsizetype count) { bytes += count; };
    client.setSequenceCountPerRequest(30);
    resource.isDynamic = false;
    resource.workerNdx = 2;

    client.prepareAndStart_(resource, true);
    ASSERT_TRUE(waitFor([&] { return sequences == 30; }));
    EXPECT_EQ(mainServer.batches().first().worker, 2);
    EXPECT_NEAR(client.getBytesReceived(), bytes, 2000);

    // The second run meets a refusal: one error, and 30 s later neither further sequences nor a
    // request to the other server.
    mainServer.refuse();
    client.prepareAndStart_(resource, true);
    ASSERT_TRUE(waitFor([&] { return client.ioErrorCount() == 1; }));
    clock.advance(30s);
    EXPECT_EQ(sequences, 30);
    EXPECT_TRUE(altServer.requests().isEmpty());
}

} // namespace
} // namespace test
} // namespace orvelin
