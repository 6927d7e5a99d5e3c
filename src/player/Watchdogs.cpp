/*
 * Watches with single-shot timers for streams that stall, fail to start or stand still, and
 * answers with a reload, a change of servers or a stop. onBuffering() arms the buffering timer;
 * onPlaying() disarms it and, for HLS, starts a check that the position moves. onPlayOrdered()
 * leads after a delay to the timer for a stream that is ready but does not play. The counts and
 * the place of the last stall are kept in the shared PlaybackStatus, so that one check can build
 * on the reloads before it.
 */
#include "player/Watchdogs.h"

#include "core/AlertDialog.h"
#include "platform/media/MediaEngine.h"
#include "platform/media/ScrubBar.h"
#include "player/ControlBarHost.h"
#include "player/MediaLoader.h"
#include "player/PlaybackContext.h"
#include "player/PlayerTrace.h"
#include "player/StreamAccess.h"

namespace orvelin {

namespace {

constexpr auto kBufferingLimit = 3s;
constexpr auto kStartBufferMargin = 2s;
constexpr auto kBufferingCheckDelay = 1s;
constexpr auto kPlayingCheckDelay = 3s;
constexpr auto kReadyPlayDelay = 500ms;
constexpr auto kRearmInterval = 700ms;
constexpr auto kReadyNoPlayingLimit = 3s;
constexpr auto kVolumeRestoreDelay = 100ms;
constexpr auto kIoRetryDelay = 100ms;
// As long as a stream's connection waits before it asks again with a refused token.
constexpr auto kBadTokenRetryDelay = 1s;

constexpr int kMaxBufferingReloads = 2;
constexpr double kProgressAfterStall = 5;
constexpr double kProgressPerPlayingCheck = 2;
constexpr double kGuideEndMargin = 15;

} // namespace

Watchdogs::Watchdogs(PlaybackContext &context, MediaLoader &loader, StreamAccess &streams,
                     ControlBarHost &bar)
    : m_context(context)
    , m_loader(loader)
    , m_streams(streams)
    , m_bar(bar)
    , m_bufferingTimer(Timer::SingleShot, kBufferingLimit, [this] { onBufferingTimer(); })
    , m_playingCheckTimer(Timer::SingleShot, kPlayingCheckDelay, [this] { onPlayingCheckTimer(); })
    , m_readyNoPlayingTimer(Timer::SingleShot, kReadyNoPlayingLimit,
                            [this] { onReadyNoPlayingTimer(); })
    , m_audioTimer(Timer::SingleShot, kVolumeRestoreDelay,
                   [this] { m_context.status.restoreVolume(m_context.player.media(), true); })
{
    // A new load makes the old stream's stall limit meaningless; a stop also ends the wait for
    // playback to begin.
    connect(&loader, &MediaLoader::loading, this, &Watchdogs::clearBufferingTimer);
    connect(&loader, &MediaLoader::stopping, this, [this] {
        clearBufferingTimer();
        m_readyNoPlayingTimer.stop();
    });
    connect(&context.player, &MediaPlayer::currentTimeChanged, this, [this] {
        // Zero stands for no position yet. The first other position becomes the mark for
        // onPlayingCheckTimer(), and later ones leave it alone.
        if (m_playingCheckCurrStreamTime == 0)
            m_playingCheckCurrStreamTime = m_context.status.currentStreamTime;
    });
}

void Watchdogs::createBufferingTimer()
{
    if (m_context.usesOwnProtocol())
        return;
    // Fractions are dropped: a start buffer of 3.9 s counts as 3 and gets the plain limit of 3 s,
    // while 5 s gets 7. Without the longer limit, the normal filling of a large buffer would pass
    // for a stall.
    const std::chrono::seconds startBuffer(int(m_context.settings().startBufferTime()));
    m_bufferingTimer.start(startBuffer > kBufferingLimit ? startBuffer + kStartBufferMargin
                                                         : kBufferingLimit);
}

void Watchdogs::onPlayOrdered()
{
    Timer::singleShot(kReadyPlayDelay, this, [this] { onReadyPlay(); });
}

void Watchdogs::onBuffering()
{
    // From here on the buffering limit does the waiting, so the two timers do not both act on the
    // same delay.
    m_readyNoPlayingTimer.stop();
    createBufferingTimer();
}

void Watchdogs::onPlaying()
{
    m_readyNoPlayingTimer.stop();
    clearBufferingTimer();
    if (m_context.usesHls()) {
        // Cleared before the timer starts, so that the check measures from a position of this run
        // and not of an earlier one.
        m_playingCheckCurrStreamTime = 0;
        m_playingCheckTimer.start();
    }
    checkAccelerated();

    PlaybackStatus &status = m_context.status;
    // The volume is tried at once. If that fails, one more attempt follows through m_audioTimer,
    // unless it is already waiting.
    if (!m_audioTimer.isActive() && !status.restoreVolume(m_context.player.media()))
        m_audioTimer.start();
    // Only needed after a reload for buffering. The delay gives the position time to move before
    // it is compared with the place of the stall.
    if (status.bufferingTimerCount_ > 0)
        Timer::singleShot(kBufferingCheckDelay, this, [this] { onBufferingTimerCheck(); });
}

void Watchdogs::onIoErrorsRetry()
{
    qCInfo(lcPlayer) << "Reloading the stream after input errors";
    m_loader.setAutoRestartOnError(true);
    Timer::singleShot(kIoRetryDelay, this, [this] {
        // The start has to move before the load that is to use it.
        m_loader.moveStart(-1);
        m_loader.onCustomLoadMedia();
    });
}

void Watchdogs::onBadTokenRetry()
{
    qCInfo(lcPlayer) << "Reloading the stream after a refused token";
    m_loader.setAutoRestartOnError(true);
    Timer::singleShot(kBadTokenRetryDelay, this, [this] { m_loader.onCustomLoadMedia(); });
}

void Watchdogs::onMasterTimer()
{
    if (m_context.status.playbackErrorCount > 0)
        m_bar.showControlBar(false);
}

// With a guide length of 3600 s this holds from just past 3585 s, and also beyond the end. A
// length of 0 gives false, so a missing length never counts as the end.
bool Watchdogs::isProgramEndByEPG() const
{
    const int end = m_context.guide.getCurrEpgDuration();
    return end > 0 && end < m_context.status.currentStreamTime + kGuideEndMargin
           && m_context.player.media();
}

void Watchdogs::onBufferingTimer()
{
    PlaybackStatus &status = m_context.status;
    // The state may have changed since the timer was armed; a stream that plays again needs no
    // reload.
    if (!status.buffering() && !status.paused())
        return;

    qCInfo(lcPlayer) << "Buffering for too long: reload" << status.bufferingTimerCount_ + 1;
    // A second ahead, in case it is the stream's own flaw that it hangs on.
    m_loader.moveStart(+1);
    // onBufferingTimerCheck() judges by this place and this count whether the reloads help, so
    // both are set before the stream is loaded again.
    status.bufferingTimerStreamTime = status.currentStreamTime;
    ++status.bufferingTimerCount_;
    if (isProgramEndByEPG())
        emit endOfStream();
    else
        m_loader.loadSoon();
}

// After a stall at 100 s the goal is 105 s. Past it, the stall is overcome and the count returns
// to 0. Short of it, say at 102 s, counts of 1 and 2 are left standing, but a count of 3 stops
// playback with a warning.
void Watchdogs::onBufferingTimerCheck()
{
    PlaybackStatus &status = m_context.status;
    const double goal = status.bufferingTimerStreamTime + kProgressAfterStall;
    if (goal < status.currentStreamTime)
        status.bufferingTimerCount_ = 0;

    if (status.bufferingTimerCount_ > kMaxBufferingReloads && goal > status.currentStreamTime) {
        qCInfo(lcPlayer) << "The buffering watchdog stops playback after"
                         << status.bufferingTimerCount_ << "reloads";
        m_loader.stopPlayback(true);
        AlertDialog::showWarning(qtTrId("lmp.message10"));
        status.bufferingTimerStreamTime = status.currentStreamTime;
    }
    // Once playback has reached the place of the stall, the mark is dropped. The next check then
    // has a goal of 5 s, which a later position easily passes, unless a new stall sets the mark
    // again first.
    if (status.bufferingTimerStreamTime <= status.currentStreamTime)
        status.bufferingTimerStreamTime = 0;
}

void Watchdogs::onPlayingCheckTimer()
{
    PlaybackStatus &status = m_context.status;
    // With a first position of 40 s, the stream must have reached 42 s when the timer fires. If no
    // position came at all, that counts as standing still.
    const bool advanced =
        m_playingCheckCurrStreamTime != 0
        && status.currentStreamTime >= m_playingCheckCurrStreamTime + kProgressPerPlayingCheck;
    if (!status.playing() || advanced)
        return;
    qCInfo(lcPlayer) << "The playing watchdog reloads a stream that does not advance";
    ++status.playbackErrorCount;
    m_loader.onCustomLoadMedia();
}

void Watchdogs::onReadyPlay()
{
    PlaybackStatus &status = m_context.status;
    if (!status.playing() && !status.ready()) {
        // A pause or a stop in the meantime was somebody's order, not a failure to start.
        if (status.buffering())
            m_context.player.play();
        else if (!m_context.player.canPlay())
            status.removeBusyCursor();
        return;
    }

    const Timer::Duration now = Clock::uptime();
    const bool armedLately =
        status.lastRestartTime && now - *status.lastRestartTime < kRearmInterval;
    // The flag and the interval both keep repeated play orders from starting the wait anew; a
    // second order within 700 ms changes nothing.
    if (status.isPlayingForRestart || armedLately)
        return;
    status.isPlayingForRestart = true;
    status.lastRestartTime = now;
    // From the tenth counted error on, the wait is no longer started, which ends the round of
    // server changes.
    if (!m_context.usesOwnProtocol() && status.playbackErrorCount < kMaxPlaybackErrors)
        m_readyNoPlayingTimer.start();
}

void Watchdogs::onReadyNoPlayingTimer()
{
    qCInfo(lcPlayer) << "Ready but not playing: trying the other servers";
    // Counted even when there are no parameters to swap, so that onReadyPlay() can reach its
    // limit.
    ++m_context.status.playbackErrorCount;
    if (m_context.parameters())
        m_context.parameters()->swapResources();
}

void Watchdogs::checkAccelerated()
{
    ScrubBar *scrubBar = m_bar.scrubBar();
    if (!scrubBar)
        return;
    // Runs at each start of playback, so a changed setting or a new scrub bar is picked up then.
    // The empty function takes away a preview set earlier. The other one holds a pointer to this
    // object and must not be called after its end.
    if (m_context.player.engine().isAccelerated() && m_context.settings().usePreview())
        scrubBar->setPreviewFunction(
            [this](double second) { return m_streams.onGetPreviewURL(second); });
    else
        scrubBar->setPreviewFunction({});
}

} // namespace orvelin
