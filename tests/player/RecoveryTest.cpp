/*
 * Checks what the player does when a stream fails: which message comes, which server is tried
 * next, where playback goes on and when it gives up. The StatusRules test asks the rule tables
 * directly. The other tests, apart from the last, start a player and bring on the fault through
 * the three stream servers, through signals of the engine or through an event of the stream. They
 * then read the box, the openings and the calls made to the controller. A sequel such as a restart
 * is due only after the box is dismissed.
 */
#include "ShellTest.h"
#include "platform/host/ScriptBridge.h"
#include "platform/media/ErrorDisplay.h"
#include "platform/media/TimeDisplay.h"
#include "platform/ui/IdlePointer.h"
#include "player/ControlBarHost.h"
#include "player/StatusRules.h"
#include "stream/QivStreamNetStream.h"
#include "stream/QivStreamResource.h"
#include "support/stream/BatchServer.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using devserver::RequestKind;
using testing::ElementsAre;

class Recovery : public ShellTest
{
protected:
    QString awaitBox()
    {
        EXPECT_TRUE(until([&] { return !boxText().isEmpty(); }));
        return boxText();
    }

    // Sends the event as if the running stream had raised it, so a stream must have been started
    // before.
    void raise(const QivStreamEvent &event)
    {
        emit shell().streamResource().netStream->qivStreamEvent(event);
    }
};

TEST(StatusRules, TheGravestBitOfAWordCountsButOnlyAnExactCode)
{
    using enum StatusRule::Reaction;
    // Both bits are set, but the text is the one for the expired session and not the one for the
    // stream's end.
    EXPECT_STREQ(ruleForStatusWord(SESSION_STATUS_EOS | SESSION_STATUS_SES_EXPIRED).text,
                 "lmp.message12");
    const std::pair<int, StatusRule::Reaction> words[] = {
        {0, RenewTokenOnNextServer},
        {SESSION_STATUS_BAD_TOKEN | SESSION_STATUS_OVERSUB, RenewToken},
        {SESSION_STATUS_NO_SEQ | SESSION_STATUS_EOS, NextServer},
        {SESSION_STATUS_IP_CHECKED | SESSION_STATUS_IP_BLACK, None},
        {SESSION_STATUS_IP_WHITE | SESSION_STATUS_CHALLENGE_MISMATCH, Wait},
        {SESSION_STATUS_CHECK_EPG_END, Wait},
    };
    for (const auto &[word, reaction] : words)
        EXPECT_EQ(ruleForStatusWord(word).reaction, reaction) << word;
    // A code is compared as a whole: two known bits together match nothing, and neither does 0.
    for (const int code : {0, SESSION_STATUS_NO_SEQ, SESSION_STATUS_EOS | SESSION_STATUS_GHOST})
        EXPECT_EQ(ruleForStatusCode(code).reaction, None) << code;
}

TEST_F(Recovery, EachFaultWordGivesItsMessageAndWhatFollows)
{
    // Each row holds the status word, the text of the box and the call that follows once the box
    // is dismissed.
    const std::tuple<int, const char *, const char *> cases[] = {
        {SESSION_STATUS_RESTART_PLAYER, "lmp.message13", "restartPlayer"},
        {SESSION_STATUS_SES_EXPIRED, "lmp.message12", "restartPlayer"},
        {SESSION_STATUS_SUB_EXPIRED, "lmp.message14", "restartPlayer"},
        {SESSION_STATUS_OVERSUB, "lmp.message8", "logoutAndRestart"},
        {SESSION_STATUS_EOS, "lmp.status.EOS", "showPanels"},
        {SESSION_STATUS_IP_BLACK, "lmp.message15", "restartPlayer"},
        {SESSION_STATUS_GHOST, "lmp.message16", "restartPlayer"},
        {SESSION_STATUS_IP_MISMATCH, "lmp.message17", "restartPlayer"},
    };
    for (const Delivery delivery : {Delivery::OwnProtocol, Delivery::Progressive, Delivery::Hls}) {
        for (const auto &[word, text, sequel] : cases) {
            SCOPED_TRACE(testing::Message() << int(delivery) << ' ' << text);
            start(delivery);
            // The three servers give the same answer, so changing to another one can't hide the
            // fault.
            for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
                server->sendStatus(word, delivery == Delivery::Progressive ? 2 : 0);
            rig->play(1, 100);
            // The engine does not fail by itself here, so the failure is reported by hand as soon
            // as it has an address.
            if (delivery == Delivery::Hls) {
                ASSERT_TRUE(until([&] { return engine.isOpen(); }));
                emit engine.failed(u"403"_s);
            }

            ASSERT_EQ(awaitBox(), qtTrId(text));
            EXPECT_EQ(shell().getPlayTrait(), nullptr);
            EXPECT_EQ(position(), 0);
            // The login is cleared for this one word, once, and already while the box is up. The
            // sequel, by contrast, must still stand at zero.
            EXPECT_EQ(controller().count("clearLoginInfo"), word == SESSION_STATUS_OVERSUB);
            EXPECT_EQ(controller().count(sequel), 0);
            screenshot(u"player-status-message"_s);
            dismissBox();
            EXPECT_EQ(controller().count(sequel), 1);
        }
    }
}

TEST_F(Recovery, WhenEveryServerIsDeadTheTenthErrorEndsInAMessage)
{
    start(Delivery::Progressive);
    for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
        server->refuse();
    rig->play(1, 100);
    EXPECT_EQ(awaitBox(), qtTrId("lmp.message10"));
    // Ten openings in all, the first included, and no further one once the message is up.
    EXPECT_EQ(engine.openCount, 10);

    // Where no channel panel takes over, the stopped bar stays, and its play plays again.
    dismissBox();
    settle();
    ASSERT_TRUE(bar().isVisible());
    EXPECT_TRUE(shell().hasNothingLoaded());
    EXPECT_EQ(bar().findChild<TimeDisplay *>()->text(), u"0:00 / 0:00"_s);
    shell().togglePlayerPause();
    EXPECT_EQ(controller().count("playItemAgain"), 1);
}

TEST_F(Recovery, TenErrorsAfterAnUnknownSessionAskForARestart)
{
    start(Delivery::Progressive);
    for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer}) {
        server->block(RequestKind::Progressive);
        server->sendStatus(SESSION_STATUS_INITIAL);
    }
    rig->play(1, 100);
    EXPECT_EQ(awaitBox(), qtTrId("lmp.message9"));
    // The nine errors before the last each ask for the time, and the tenth brings the message
    // instead.
    EXPECT_EQ(controller().count("getServerTime"), 9);
    dismissBox();
    EXPECT_EQ(controller().count("restartWithNotice"), 1);
}

TEST_F(Recovery, AStreamThatEndsWithAnAddressCheckLeavesTheStoppedBarOrThePanels)
{
    for (const bool panels : {false, true}) {
        SCOPED_TRACE(panels ? "with a channel panel" : "without");
        start(Delivery::Progressive);
        controller().hasChannelPanel = panels;
        for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer}) {
            server->closeAfter(3);
            // Set together with the closing, so that the status is there when the stream breaks
            // off.
            server->sendStatus(SESSION_STATUS_IP_CHECKED, 100);
        }
        watch(1, 100);
        ControlBarHost *host = shell().findChild<ControlBarHost *>();
        ASSERT_TRUE(host->isVisible());
        ASSERT_TRUE(until([&] { return !shell().getPlayTrait(); }));
        settle();

        // The panel is asked for in both rounds, but it only shows where there is one. That
        // decides whether the bar stays.
        EXPECT_EQ(controller().count("showChannelPanel"), 1);
        EXPECT_EQ(controller().isChannelPanelVisible(), panels);
        EXPECT_EQ(host->isVisible(), !panels) << "one or the other";
        if (!panels) {
            EXPECT_TRUE(host->isControlBarVisible());
            EXPECT_EQ(bar().findChild<TimeDisplay *>()->text(), u"0:00 / 0:00"_s);
            screenshot(u"player-stopped-bar"_s);
        }
        // A full minute without a box or a change shows that no retry is still waiting.
        clock.advance(60s);
        EXPECT_EQ(boxText(), QString()) << "and no more than that";
        EXPECT_EQ(host->isVisible(), !panels);
    }
}

TEST_F(Recovery, ADryStreamShowsTheBusyCursorAlsoWhileAnIdlePointerRests)
{
    // The override cursor belongs to the whole application and is null when none is set, which is
    // passed on as an empty value.
    const auto shown = [] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    using Fault = std::function<void(devserver::StreamServer &)>;
    // Three ways for a stream to run dry: no answer, a closed connection and too little data.
    const std::pair<const char *, Fault> faults[] = {
        {"silent", [](devserver::StreamServer &server) { server.staySilent(); }},
        {"closing", [](devserver::StreamServer &server) { server.closeAfter(0); }},
        {"trickling", [](devserver::StreamServer &server) { server.throttle(2000); }},
    };
    for (const bool idle : {true, false}) {
        // Without the rest, one fault will do.
        for (const auto &[name, fault] : std::span(faults).first(idle ? std::size(faults) : 1)) {
            SCOPED_TRACE(testing::Message() << name << (idle ? ", the pointer at rest" : ""));
            start();
            core().stage.idlePointer().setEnabled(idle);
            watch(1, 100);
            // The pointer blanks only after this time, so it has to pass before the fault begins.
            clock.advance(IdlePointer::kIdleTime);
            const std::optional<Qt::CursorShape> atRest =
                idle ? std::optional(Qt::BlankCursor) : std::nullopt;
            ASSERT_EQ(shown(), atRest);

            for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
                fault(*server);
            EXPECT_TRUE(until([&] { return shown() == Qt::BusyCursor; }, 60s));
            for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
                server->heal();
            // Once data flows again the cursor must return to what it was: blank for a resting
            // pointer, none at all otherwise.
            EXPECT_TRUE(until([&] { return shown() == atRest; }, 60s));
            // Turned off again so that a blank cursor is not carried into the next round.
            core().stage.idlePointer().setEnabled(false);
        }
    }
}

TEST_F(Recovery, ASilentServerIsLeftAndABetterOneProbedBeforeALaterLoad)
{
    start(Delivery::Progressive);
    service.mainServer.staySilent();
    watch(1, 100);
    EXPECT_EQ(shell().getServerInUse(), service.altServer.address());

    // Playback must first run on for 46 seconds. Only then does the next load try the third server
    // with a single command and move to it.
    ASSERT_TRUE(until([&] { return position() > rig->startOf(1) + 146; }));
    watch(0, 5);
    EXPECT_THAT(commands(service.supplServer), ElementsAre(u"R"_s));
    EXPECT_EQ(shell().getServerInUse(), service.supplServer.address());
}

TEST_F(Recovery, AStallReloadsASecondAheadAndTheThirdGivesUp)
{
    start(Delivery::Progressive);
    watch(1, 100);
    for (int stall = 1; stall <= 3; ++stall) {
        // The engine's time counts from the start of the programme, so the start is added to get a
        // position in the stream.
        const double stalledAt = rig->startOf(1) + mediaPlayer().currentTime();
        emit engine.flowingChanged(false);
        // Holds the engine still, so that the player sees a stall and not a short gap.
        engine.paused = true;
        ASSERT_TRUE(playsAnew());
        // The tolerance leaves room for the opening's whole seconds: a stall at 150.4 may reload
        // at 151 or 152.
        EXPECT_NEAR(lastOpening().sequence, stalledAt + 1, 0.6);
    }
    // Three stalls have each been answered by a reload. After the third the message comes and the
    // stream is gone.
    EXPECT_EQ(awaitBox(), qtTrId("lmp.message10"));
    EXPECT_EQ(shell().getPlayTrait(), nullptr);
}

TEST_F(Recovery, AnHlsStreamWhoseTimeStandsStillIsReloaded)
{
    start(Delivery::Hls);
    rig->play(1, 100);
    ASSERT_TRUE(until([&] { return engine.isOpen(); }));
    // Kept from before the reload, which gives the engine a new address. The two must differ in
    // p3, 0 at first and 1 afterwards.
    const QUrl first = engine.address;
    emit engine.opened();
    emit engine.flowingChanged(true);
    // The only position the engine reports. Without a further one the time stands still, and the
    // reload must come within four seconds.
    emit engine.positionChanged(1);
    ASSERT_TRUE(until([&] { return engine.openCount == 2; }, 4s));
    EXPECT_TRUE(first.query().contains("&p3=0&"_L1));
    EXPECT_TRUE(engine.address.query().contains("&p3=1&"_L1));
}

TEST_F(Recovery, AStreamThatStaysReadyIsTriedOnTheNextServer)
{
    start(Delivery::Hls);
    rig->play(1, 100);
    ASSERT_TRUE(until([&] { return engine.isOpen(); }));
    emit engine.opened();
    emit mediaPlayer().stateChanged(MediaPlayerState::Ready);
    // Together with the wait below this fixes the limit between 3.4 and 3.6 seconds.
    clock.advance(3400ms);
    EXPECT_EQ(engine.openCount, 1);
    ASSERT_TRUE(until([&] { return engine.openCount == 2; }, 200ms));
    EXPECT_EQ(engine.address.authority(), service.altServer.address());
}

TEST_F(Recovery, APlayOrPauseCommandThatIsCutOffIsGivenThreeTimesInAll)
{
    for (const QString &letter : {u"P"_s, u"A"_s}) {
        start(Delivery::Progressive);
        watch(1, 100);
        // Forgets what was sent to get playback going, so the list holds only commands from here
        // on.
        service.mainServer.clearRequests();
        service.mainServer.block(RequestKind::Command);
        shell().togglePlayerPause();
        // A first toggle pauses, so a play command needs a second one right behind it. The list
        // must then hold no trace of the pause.
        if (letter == u'P')
            shell().togglePlayerPause();
        ASSERT_TRUE(until([&] { return status().responseErrorCount == 3; }));
        // Time for a fourth try, which must not come.
        clock.advance(2s);
        EXPECT_EQ(status().responseErrorCount, 3);
        EXPECT_THAT(commands(service.mainServer), ElementsAre(letter, letter, letter));
    }
}

TEST_F(Recovery, ARefusedChallengeAnswerEndsPlayback)
{
    start(Delivery::Progressive);
    service.mainServer.refuseChallenge();
    watch(1, 100);
    shell().togglePlayerPause();
    shell().togglePlayerPause();
    ASSERT_TRUE(until([&] { return !shell().getPlayTrait(); }));
    // The play command is followed by the answer to the challenge, and after its refusal nothing
    // more is sent.
    EXPECT_THAT(commands(service.mainServer), ElementsAre(u"P"_s, u"!"_s));
}

TEST_F(Recovery, StreamErrorsAreRetriedASecondBackUntilTheThird)
{
    start();
    watch(1, 100);
    raise({QivStreamEvent::TYPE_IO_ERRORS_, 0, 0, {1, 1, 2}});
    ASSERT_TRUE(playsAnew());
    // One second back from 100, where a change of language goes back three.
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 99);

    // This error is not retried but shown, and its 4 and 2 come back in the text as (4:2).
    raise({QivStreamEvent::TYPE_IO_ERRORS_, 4, 0, {4, 2, std::nullopt}});
    EXPECT_EQ(awaitBox(), qtTrId("lmp.playError") + " #17 (4:2)\n\n"_L1 + qtTrId("lmp.message1"));
    dismissBox();

    watch(1, 100);
    raise({QivStreamEvent::TYPE_SEC_ERRORS_, 0, 0, {0, 3, std::nullopt}});
    EXPECT_TRUE(awaitBox().contains("(0:3)"_L1));
    dismissBox();
    // Two boxes were dismissed in this test, but only one of them leads to this call.
    EXPECT_EQ(controller().count("showDemoUserMsg"), 1);
}

TEST_F(Recovery, ABadTokenOrADryStreamStopsNothingUnlessTheGuideHasEnded)
{
    start();
    watch(4, 500);
    raise({QivStreamEvent::TYPE_SESSION_STATUS, SESSION_STATUS_BAD_TOKEN, 0, {}});
    raise({QivStreamEvent::TYPE_SESSION_STATUS, SESSION_STATUS_CHECK_EPG_END, 0, {}});
    EXPECT_TRUE(status().playing());
    // The bad token makes the player ask for the time once, while the stream plays on.
    EXPECT_EQ(controller().count("getServerTime"), 1);

    // The same event as before, 86 seconds further into the programme, now ends playback.
    watch(4, 586);
    raise({QivStreamEvent::TYPE_SESSION_STATUS, SESSION_STATUS_CHECK_EPG_END, 0, {}});
    EXPECT_EQ(awaitBox(), qtTrId("lmp.status.EOS"));
}

TEST_F(Recovery, ATokenThatTheStreamGaveUpOnIsRenewedAndTriedAgainUntilTheThird)
{
    // Only the first status of a response counts.
    BatchServer refusing([](const BatchServer::Ask &) {
        // The bad token comes first. If one of the later words counted, the player would change
        // servers or report the end and never renew its token.
        return BatchServer::status(SESSION_STATUS_BAD_TOKEN)
               + BatchServer::status(SESSION_STATUS_NO_SEQ)
               + BatchServer::status(SESSION_STATUS_EOS);
    });
    start();
    PlayerSettingsVO &settings = controller().settings;
    // One address stands in for the three servers, so its counter sees the requests to any of
    // them, twelve by the end.
    settings.resourceServer1_1 = settings.resourceServer1_2 = settings.resourceServer1_S1 =
        refusing.address();
    // The addresses were changed after start(), so the player has to be given its parameters again
    // before it plays.
    rig->handOverParameters();
    rig->play(1, 100);
    EXPECT_EQ(awaitBox(), qtTrId("lmp.message9"));
    EXPECT_EQ(controller().count("getServerTime"), 3);
    EXPECT_EQ(refusing.requests(), 12);
    dismissBox();
    EXPECT_EQ(controller().count("restartWithNotice"), 1);

    // Once the server takes the token again, it plays.
    for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
        server->sendStatus(SESSION_STATUS_BAD_TOKEN);
    // The servers already refuse the token when this player starts. They are healed only after it
    // has asked for the time, so the retry itself must succeed.
    start();
    rig->play(1, 100);
    ASSERT_TRUE(until([&] { return controller().count("getServerTime") == 1; }));
    for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
        server->heal();
    EXPECT_TRUE(playsAnew());
    EXPECT_TRUE(boxText().isEmpty());
}

TEST_F(Recovery, AnUncaughtErrorIsShownAndToldToThePageUntilTheNextRequest)
{
    start(Delivery::OwnProtocol, u"https://tv.example/?javascriptCallbackFunction=onPlayer"_s);
    ScriptBridge &page = *host().scriptBridge();
    // Both functions write to one list, which shows the order as well: first the error code, then
    // the state the page sees when the event arrives.
    page.run(u"var seen = []; function onMediaPlaybackError(id, code) { seen.push(code); }"
             "function onPlayer(id, event) { if (event == 'error') seen.push(getState()); }"_s);
    // The record lies two seconds past the start, so the error arises during playback.
    service.mainServer.corruptRecord(rig->startOf(1) + 102);
    rig->play(1, 100);

    ASSERT_TRUE(until([&] { return shell().findChild<ErrorDisplay *>(); }));
    EXPECT_EQ(page.call(u"function() { return seen.join(); }"_s), Value("999,uninitialized"));
    screenshot(u"player-error"_s);

    // A new request must clear the error display and bring the bar back.
    watch(0, 5);
    EXPECT_EQ(shell().findChild<ErrorDisplay *>(), nullptr);
    EXPECT_TRUE(bar().isVisible());
}

TEST_F(Recovery, TheScreenMaySleepOverTheErrorDisplay)
{
    start();
    // Ten seconds past the start, so the player is first seen keeping the screen on before the
    // error ends that.
    service.mainServer.corruptRecord(rig->startOf(1) + 110);
    watch(1, 100);
    ASSERT_TRUE(desktop.screenKeptOn);
    ASSERT_TRUE(until([&] { return shell().findChild<ErrorDisplay *>(); }));
    EXPECT_FALSE(desktop.screenKeptOn);
}

TEST_F(Recovery, ReportsAreSpacedOutAndTheLastSaysGoodbye)
{
    start();
    watch(1, 100);
    EXPECT_TRUE(desktop.screenKeptOn);
    shell().togglePlayerPause();
    EXPECT_FALSE(desktop.screenKeptOn);
    clock.advance(500ms);
    shell().togglePlayerPause();
    ASSERT_TRUE(until([&] { return !reports().isEmpty(); }));

    shell().onCleanUp();
    // Waits for the second report, sent on cleaning up, which must carry the position reached.
    EXPECT_EQ(waitForRequest(service.mainServer, RequestKind::Report, 2).sequence,
              qRound(position()));
    // Pausing and resuming in quick succession made one report, not two.
    EXPECT_THAT(reports(), ElementsAre(u"R1000"_s, u"O0"_s));
    EXPECT_EQ(controller().count("terminateSession"), 1);
}

TEST_F(Recovery, EveryOrderIsHarmlessWithoutSessionRequestOrBar)
{
    // A player built by hand, without start(), so that no session or request exists. The engine,
    // controller and media player are declared around it so that the player, made last, is
    // destroyed first.
    FakePlayerController bare(host().capabilities());
    MediaPlayer media(engine);
    LumaroMediaPlayback player(core(), media);
    // The mode "none" leaves the player without a bar, so the orders below that touch one have to
    // cope with that.
    player.initialize({{u"controlBarMode"_s, "none"}});
    player.setJexMenu(bare.asController());
    settle();

    player.stopPlayback(true);
    player.loadMedia();
    player.togglePlayerPause();
    player.jumpPlaybackByKey(JUMP_FORW_30S);
    player.playFaster();
    player.setAudioLang(0, true);
    player.setSdMode(-1, true);
    player.refreshControlBar(true);
    player.restartStream(true);
    player.onBookmarkRequest();
    player.onPostToFbRequest();
    player.commandPause();
    player.removePoster();
    player.adjustForMobile();
    player.onCleanUp();
    // Gives anything the orders have put off the time to run before the end of the test.
    clock.advance(5s);

    // Even without a bar the height has a value, the usual 35.
    EXPECT_EQ(player.getControlBarHeight(), 35);
    EXPECT_EQ(engine.openCount, 0);
    EXPECT_EQ(bare.count("showChannelPanel"), 0);
}

} // namespace
} // namespace orvelin::test
