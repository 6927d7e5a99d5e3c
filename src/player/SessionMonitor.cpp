/*
 * Reacts to player states, stream events and replies to commands, and answers with commands,
 * retries, alerts or a restart. onReady connects the signals of each new stream, while the other
 * sources are connected once in the constructor. Status codes from the stream and status words
 * from the server both become a StatusRule, which apply carries out. Failures are counted in the
 * shared PlaybackStatus and in m_badTokenStops; onPlaying clears these counts, so they measure
 * failures in a row.
 */
#include "player/SessionMonitor.h"

#include "core/AlertDialog.h"
#include "player/CommandReply.h"
#include "player/ControlBarHost.h"
#include "player/MediaLoader.h"
#include "player/PlaybackContext.h"
#include "player/PlayerTrace.h"
#include "player/StatusRules.h"
#include "player/StreamAccess.h"
#include "player/Watchdogs.h"
#include "stream/QivStreamNetStream.h"

#include <utility>

namespace orvelin {

using namespace GlobalConsts;

namespace {

/// Lets the stop and the panels that come with a message happen first.
constexpr auto kAlertDelay = 300ms;
// Both limits are compared after counting, so the third failure in a row is the one that is not
// retried.
constexpr int kMaxStreamRetries = 3;
constexpr int kMaxCommandFailures = 3;

} // namespace

SessionMonitor::SessionMonitor(PlaybackContext &context, MediaLoader &loader, StreamAccess &streams,
                               Watchdogs &watchdogs, ControlBarHost &bar)
    : m_context(context)
    , m_loader(loader)
    , m_streams(streams)
    , m_watchdogs(watchdogs)
    , m_bar(bar)
{
    connect(&context.player, &MediaPlayer::stateChanged, this,
            &SessionMonitor::onPlayerStateChangeForControl);
    connect(&context.player, &MediaPlayer::playStateChanged, this, &SessionMonitor::onHlsPlayState);
    connect(&loader, &MediaLoader::commResponse, this, &SessionMonitor::onCommResponse);
    connect(&watchdogs, &Watchdogs::endOfStream, this, &SessionMonitor::onStatusEOS);
}

// An urgent command leaves out the programme info on the screen. With the own protocol nothing is
// sent, whatever the urgency.
void SessionMonitor::commandPlay(bool urgent)
{
    if (!urgent)
        m_context.screens.displayCurrentShowInfo();
    if (!m_context.usesOwnProtocol())
        m_context.sendCommand(CmdExecCln::SOCK_CMD_PLAY_, urgent);
}

void SessionMonitor::commandPause()
{
    m_context.screens.displayCurrentShowInfo();
    // parameters() can be null, and this call goes to it directly.
    if (!m_context.usesOwnProtocol() && m_context.parameters())
        m_context.parameters()->sendRequestDelayed(CmdExecCln::SOCK_CMD_PAUSE);
}

void SessionMonitor::commandGetFirstSeqNdx()
{
    m_context.sendCommand(CmdExecCln::SOCK_CMD_GET_FIRSTSEQNDX);
}

void SessionMonitor::commandChallResp_(qint32 challenge)
{
    m_context.parameters()->sendChallResp_(challenge);
}

void SessionMonitor::onPlayerStateChangeForControl(MediaPlayerState state)
{
    // Stored before the switch, so that the handlers, and those who listen to their signals, find
    // the new state in the shared status.
    m_context.status.playerState = state;
    switch (state) {
    case MediaPlayerState::Ready:
        onReady();
        break;
    case MediaPlayerState::Buffering:
        m_watchdogs.onBuffering();
        break;
    case MediaPlayerState::Playing:
        onPlaying();
        break;
    case MediaPlayerState::Paused:
        onPaused();
        break;
    case MediaPlayerState::PlaybackError:
        onPlaybackError();
        break;
    case MediaPlayerState::Uninitialized:
    case MediaPlayerState::Stopped:
        // A pause that ended in a stop must not make the next play look like a resume and restart
        // it.
        m_restartAfterPause = false;
        break;
    case MediaPlayerState::Loading:
        break;
    }
}

// Ready has two meanings here, told apart by the stream time: above 0 a stream has run to its end,
// otherwise a new one waits to be connected and started.
void SessionMonitor::onReady()
{
    MediaPlayer &player = m_context.player;
    if (!player.media())
        return;
    if (player.streamTime() > 0) {
        // The stream has ended, and only the server knows why.
        if (!m_context.usesOwnProtocol())
            m_context.sendCommand(CmdExecCln::SOCK_CMD_GET_SESS_STATUS);
        // Leaving here also keeps the signals of the same stream from being connected a second
        // time, which would run each handler twice.
        return;
    }

    const VideoStream *stream = player.media()->netStream();
    connect(stream, &VideoStream::metaData, this, &SessionMonitor::ns_onMetaData);
    connect(stream, &VideoStream::caption, this, &SessionMonitor::ns_onCaption);
    // The own stream is only listened to here; any other kind is also started, provided the player
    // can play it.
    if (const auto *own = qobject_cast<const QivStreamNetStream *>(stream)) {
        connect(own, &QivStreamNetStream::qivStreamEvent, this, &SessionMonitor::onQivStreamStatus);
        connect(own, &QivStreamNetStream::qivProtoChangedEvent, this,
                &SessionMonitor::onQivProtoChanged);
    } else if (player.canPlay()) {
        m_context.status.isPlayingForRestart = false;
        // The watchdogs learn of the order before play() is called, so they are prepared for any
        // state change that it brings about.
        m_watchdogs.onPlayOrdered();
        player.play();
    }
}

void SessionMonitor::onPlaying()
{
    PlaybackStatus &status = m_context.status;
    // The reply comes back to onCommResponse, which hands the index to the request as the point
    // where the stream began.
    if (m_context.usesHls())
        commandGetFirstSeqNdx();

    // Running playback ends every series of failures, so the next error counts as the first again.
    status.jumpedBack = false;
    status.playbackErrorCount = 0;
    m_badTokenStops = 0;
    status.responseErrorCount = 0;
    status.lastSessionStatusBadToken = false;
    status.isPlayingForRestart = true;
    m_context.request().markRunning();
    // Tests and clears the mark that onPaused has set, so what follows runs on a resume and not on
    // a first start.
    if (std::exchange(status.playerPaused, false)) {
        m_context.core.videoOverlays.pausePlayCCInfo(false);
        m_context.report(ActionTracker::ACTION_RESUME);
        // With HLS, onHlsPlayState sends the play command, and a second one from here would repeat
        // it.
        if (!m_context.usesHls())
            commandPlay(false);
    }

    m_watchdogs.onPlaying();
    status.removeBusyCursor();
    m_bar.show();
    m_context.screens.itemIsPlaying();
    emit playbackRuns();
}

void SessionMonitor::onPaused()
{
    emit playbackHalted();
    // onPlaying takes this mark as the sign that the next start is a resume.
    m_context.status.playerPaused = true;
    m_context.core.videoOverlays.pausePlayCCInfo(true);
    commandPause();
    emit paused();
    m_context.report(ActionTracker::ACTION_PAUSE);
}

// The exchange stores whether this state is a pause and returns whether the one before was. Paused
// followed by Playing therefore restarts the load, while Playing without a pause just before it
// only sends the play command.
void SessionMonitor::onHlsPlayState(PlayState state)
{
    if (!m_context.usesHls())
        return;
    // The playlist has moved on during a pause, so playback starts anew where it stood.
    const bool resumes = std::exchange(m_restartAfterPause, state == PlayState::Paused);
    if (state != PlayState::Playing)
        return;
    if (resumes) {
        m_loader.onPlaybackRestart();
    } else {
        commandPlay(false);
    }
}

void SessionMonitor::onPlaybackError()
{
    PlaybackStatus &status = m_context.status;
    qCInfo(lcPlayer) << "Playback error" << status.playbackErrorCount + 1;
    emit playbackHalted();
    m_bar.hide();
    status.removeBusyCursor();
    if (m_context.parameters())
        m_context.parameters()->closeCmdExec();
    m_context.report(ActionTracker::ACTION_PLAYBACK_ERROR_);

    // With a limit of N, errors 1 to N-1 ask the server for the session's status and start the
    // buffering timer; error N clears the count and goes to the alert. The server's answer arrives
    // in onGetClientStatus by way of onCommResponse.
    if (++status.playbackErrorCount < Watchdogs::kMaxPlaybackErrors) {
        m_context.sendCommand(CmdExecCln::SOCK_CMD_GET_SESS_STATUS);
        m_watchdogs.createBufferingTimer();
    } else {
        status.playbackErrorCount = 0;
        onProgramError();
    }
}

void SessionMonitor::onProgramError()
{
    // The failed stream goes too: what is left is the stopped state, from which a play starts the
    // item anew, and no bar shows a pause that nothing would answer.
    m_loader.stopPlayback(true);
    // Playback is stopped on every call, but a second alert is not opened while the first is
    // pending.
    if (std::exchange(m_onProgramErrorAlertOpened, true))
        return;
    // Closing the bad-token alert restarts the player, so only the other alert clears the flag and
    // lets a later failure be shown.
    if (m_context.status.lastSessionStatusBadToken) {
        showAlertDialog(AlertDialog::STYLE_WARNING, qtTrId("lmp.message9"),
                        [this] { onBadTokenRestart(); });
    } else {
        showAlertDialog(AlertDialog::STYLE_WARNING, qtTrId("lmp.message10"),
                        [this] { m_onProgramErrorAlertOpened = false; });
    }
}

void SessionMonitor::ns_onMetaData(const Value &record)
{
    const double videoRate = record[u"videodatarate"_s].toNumber();
    const double audioRate = record[u"audiodatarate"_s].toNumber();
    // Both rates have to be known: 700 and 64 give 764, while a record that lacks one of them
    // leaves the former bit rate as it is.
    if (videoRate != 0 && audioRate != 0)
        m_streams.resource().bitRate = videoRate + audioRate;

    if (!m_context.settings().offsetTimeStamps || !m_context.request())
        return;
    // An offset other than 0 tells where the stream began; without one, the request's clock starts
    // at 0.
    if (const int first = record[MD_FIRST_SEQ_OFFSET].toInt(); first != 0)
        m_context.request().beganAt(first);
    else
        m_context.request().setClockStart(0);
}

void SessionMonitor::ns_onCaption(const Value &record)
{
    m_context.screens.showCaption(record[u"caption"_s].toString(), record[u"begtime"_s].toInt(),
                                  record[u"endtime"_s].toInt());
}

void SessionMonitor::onQivProtoChanged(const QivProtoChangedEvent &event)
{
    // The settings have to change first, since the session stores the protocol that it finds in
    // them.
    m_context.settings().onProtoChanged(event.eventCode);
    m_context.session.updateConnectionProtocol();
}

void SessionMonitor::onQivStreamStatus(const QivStreamEvent &event)
{
    qCInfo(lcPlayer) << "Stream event" << event.eventType << "code" << event.eventCode << "retry"
                     << event.data.retryCount.value_or(0);
    const QString counts = u" (%1:%2)\n\n"_s.arg(event.data.ioErr).arg(event.data.secErr);
    switch (event.eventType) {
    case QivStreamEvent::TYPE_SESSION_STATUS:
        apply(ruleForStatusCode(event.eventCode));
        // Beyond what the rule does, a stream that has stopped because of its token needs a new
        // load.
        if (event.eventCode == SESSION_STATUS_BAD_TOKEN)
            onStreamGaveUpOnToken();
        break;
    case QivStreamEvent::TYPE_IO_ERRORS_:
        // An event without a retry count is taken as the last attempt: value_or gives 3, which is
        // not below the limit. Counts 0 to 2 only inform the watchdogs and leave the stream to go
        // on.
        if (event.data.retryCount.value_or(kMaxStreamRetries) < kMaxStreamRetries) {
            m_watchdogs.onIoErrorsRetry();
            break;
        }
        m_loader.stopPlayback(true);
        m_loader.setAutoRestartOnError(false);
        showAlertDialog(AlertDialog::STYLE_ERROR,
                        qtTrId("lmp.playError") + " #17"_L1 + counts + qtTrId("lmp.message1"));
        break;
    case QivStreamEvent::TYPE_SEC_ERRORS_:
        // A bad token does not stop playback here. The alert comes in either case, and closing it
        // leads to onDemoEnd.
        if (event.eventCode != SESSION_STATUS_BAD_TOKEN)
            m_loader.stopPlayback(true);
        showAlertDialog(AlertDialog::STYLE_WARNING,
                        qtTrId("lmp.message2a") + counts + qtTrId("lmp.message2b"),
                        [this] { onDemoEnd(); });
        break;
    }
}

void SessionMonitor::onCommResponse(const CommResponseEvent &event)
{
    PlaybackStatus &status = m_context.status;
    // An error on the command connection is no reason to disturb a picture that runs or is paused,
    // as long as no playback error has been counted.
    const bool healthy = (status.playing() || status.paused()) && status.playbackErrorCount <= 0;
    if (event.event == CommResponseEvent::Cause::Error && healthy)
        return;
    // Has to come before the test for an empty response: an unanswered status question is not
    // repeated but makes onGetClientStatus change servers.
    if (event.request == CmdExecCln::SOCK_CMD_GET_SESS_STATUS) {
        onGetClientStatus(event.response);
        return;
    }

    if (event.response.isEmpty()) {
        // The increment stands left of the &&, so failures are counted with HLS too, though
        // nothing is sent again there. Otherwise failures 1 and 2 repeat the command and failure 3
        // does not.
        const bool again =
            ++status.responseErrorCount < kMaxCommandFailures && !m_context.usesHls();
        qCInfo(lcPlayer) << "Command" << event.request.left(1) << "got no answer, failure"
                         << status.responseErrorCount << (again ? "; again" : "");
        const bool wasPlay = event.request == CmdExecCln::SOCK_CMD_PLAY_;
        // Only play and pause are repeated. Any other unanswered command is treated like a status
        // question without an answer and moves on to the next server.
        if (!wasPlay && event.request != CmdExecCln::SOCK_CMD_PAUSE)
            onGetClientStatus({});
        else if (again && wasPlay)
            commandPlay(false);
        else if (again)
            commandPause();
        return;
    }

    status.responseErrorCount = 0;
    const CommandReply reply(event.response);
    const QString letter = reply.field(0);
    // Field 0 repeats the letter of the command. A play reply may carry a challenge in field 2,
    // where 0 means none; a first index below 0 is ignored; and a 0 in reply to the challenge
    // response ends both playback and the command connection.
    if (letter == CmdExecCln::SOCK_CMD_PLAY_ && reply.field(1) != u'0' && reply.number(2) != 0) {
        commandChallResp_(reply.number(2));
    } else if (letter == CmdExecCln::SOCK_CMD_GET_FIRSTSEQNDX && reply.number(1) >= 0) {
        m_context.request().beganAt(reply.number(1));
    } else if (letter == CmdExecCln::SOCK_CMD_CHALLENGE_RESPONSE && reply.field(1) == u'0') {
        m_loader.stopPlayback(true);
        m_context.parameters()->closeCmdExec();
    }
}

// Sorts a reply into three cases: none at all changes servers, one without exactly two fields
// starts the buffering timer, and one with two fields carries a status word in the second.
void SessionMonitor::onGetClientStatus(const QString &response)
{
    const CommandReply reply(response);
    qCInfo(lcPlayer) << "Session status word"
                     << (reply.fieldCount() == 2 ? QString::number(reply.number(1)) : u"none"_s);
    if (response.isEmpty()) {
        m_context.parameters()->swapResources();
    } else if (reply.fieldCount() != 2) {
        m_watchdogs.createBufferingTimer();
    } else {
        // A status word stops playback whatever its rule goes on to do.
        m_loader.stopPlayback(true);
        apply(ruleForStatusWord(reply.number(1)));
    }
}

void SessionMonitor::apply(const StatusRule &rule)
{
    using enum StatusRule::Reaction;
    switch (rule.reaction) {
    case None:
        break;
    case Notice:
        showNotice(rule);
        break;
    case RenewToken:
        onStatusBadToken();
        break;
    case RenewTokenOnNextServer:
        // Falls through on purpose: the token is renewed and then the server changed as well.
        onStatusBadToken();
        [[fallthrough]];
    case NextServer:
        m_context.parameters()->swapResources();
        break;
    case Wait:
        m_watchdogs.createBufferingTimer();
        break;
    case NoticeIfGuideEnded:
        // The event counts as the end of the programme only if the guide agrees; otherwise it is
        // passed over.
        if (m_watchdogs.isProgramEndByEPG())
            onStatusEOS();
        break;
    }
}

void SessionMonitor::showNotice(const StatusRule &rule)
{
    using enum StatusRule::AfterNotice;
    m_loader.stopPlayback(true);
    m_context.status.currentStreamTime = 0;
    // The login is cleared before the alert appears, so this holds even if the alert is never
    // closed. An administrator's login is kept.
    if (rule.afterNotice == Logout && !m_context.session.isAdmin())
        m_context.session.clearLoginInfo();

    const int style =
        rule.afterNotice == ShowPanels ? AlertDialog::STYLE_INFO : AlertDialog::STYLE_WARNING;
    // Only the follow-up action is copied into the callback, because the rule is a reference and
    // may be gone by the time the user closes the alert.
    showAlertDialog(style, qtTrId(rule.text), [this, after = rule.afterNotice] {
        switch (after) {
        case Restart:
            m_context.session.restartPlayer(false);
            break;
        case Logout:
            m_context.session.logoutAndRestart();
            break;
        case ShowPanels:
            m_context.screens.showPanels(true);
            m_context.screens.setFocus();
            break;
        }
    });
}

void SessionMonitor::onStatusEOS()
{
    // An end reported by the watchdogs is looked up as the matching status code, so it gets the
    // same notice as one reported by the stream.
    showNotice(ruleForStatusCode(SESSION_STATUS_EOS));
}

void SessionMonitor::onStatusBadToken()
{
    // Read by onProgramError, which then offers a restart instead of the plain message. The mark
    // stays until playback runs again.
    m_context.status.lastSessionStatusBadToken = true;
    m_context.session.getServerTime();
}

void SessionMonitor::onStreamGaveUpOnToken()
{
    // Some sources ask again with a fresh token by themselves; the others stop, and only a new load
    // brings one.
    const QivStreamNetStream *stream = m_streams.resource().netStream;
    // The stream's own sessionStatus tells the two kinds apart: one that does not hold the
    // bad-token status is left alone.
    if (!stream || stream->sessionStatus != SESSION_STATUS_BAD_TOKEN)
        return;
    // The first and second stops ask for a retry; the third clears the count and gives up with an
    // alert.
    if (++m_badTokenStops < kMaxStreamRetries) {
        m_watchdogs.onBadTokenRetry();
    } else {
        m_badTokenStops = 0;
        onProgramError();
    }
}

void SessionMonitor::onBadTokenRestart()
{
    m_context.session.restartPlayer(true);
}

void SessionMonitor::onDemoEnd()
{
    m_context.status.playbackErrorCount = 0;
    m_context.session.showDemoUserMsg();
}

void SessionMonitor::showAlertDialog(int style, const QString &text, std::function<void()> onClose)
{
    // All values are captured by copy, as the caller's strings no longer exist when the delay has
    // passed.
    Timer::singleShot(kAlertDelay, this, [this, style, text, onClose = std::move(onClose)] {
        const AlertDialog *box = AlertDialog::show(style, text, qtTrId("alert.header.attention"));
        // An alert without a follow-up has an empty function, and calling that on close would
        // throw.
        if (onClose)
            connect(box, &AlertDialog::closed, this, onClose);
    });
}

} // namespace orvelin
