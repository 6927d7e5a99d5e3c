/*
 * Takes the current request of the shared context through check, load and stop. The usual path is
 * loadMediaWithResourceCheck(), the answer from the parameters, loadSoon(), loadMedia() and
 * setMedia(); a resume question can halt it, and its answer enters loadMedia() again. The check
 * flag, the load timer and the open question mark a load that is still on its way, and
 * hasNothingLoaded() reads them together with the player's media. Without parameters, check, load
 * and stop return at once.
 */
#include "player/MediaLoader.h"

#include "platform/media/ControlBar.h"
#include "platform/media/ScrubBar.h"
#include "player/FastForwardHelper.h"
#include "player/PlaybackContext.h"
#include "player/PlayerView.h"
#include "player/StreamAccess.h"

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr auto kLoadDelay = 30ms;
constexpr auto kReloadGuardTime = 500ms;
// 5120 kilobytes, which is 5 MiB.
constexpr qint64 kMinFreeKilobytes = 5 * 1024;
constexpr auto kMemoryWatchGrace = 300s;
/// A held key crosses any programme in this many repetitions.
constexpr double kWindingSteps = 300;

} // namespace

MediaLoader::MediaLoader(PlaybackContext &context, PlayerView &view, StreamAccess &streams)
    : m_context(context)
    , m_view(view)
    , m_streams(streams)
    , m_resumeQuestion(context)
    , m_loadTimer(Timer::SingleShot, kLoadDelay, [this] { loadMedia(); })
    , m_reloadGuard(Timer::SingleShot, kReloadGuardTime, [this] { onCustomLoadMediaTimer(); })
{
    connect(&m_resumeQuestion, &ResumeQuestion::answered, this, &MediaLoader::loadMedia);
}

void MediaLoader::setParameters(std::unique_ptr<PlayerParsVO> pars)
{
    PlayerParsVO &current =
        m_context.takeParameters(std::move(pars), [this] { return m_streams.getServerInUse(); });
    current.setCmdExecCln(m_commandSocket,
                          m_context.core.host.configuration().keys.challengeAddend);
    // These connections belong to this one object, so new parameters have to be connected afresh.
    connect(&current, &PlayerParsVO::commResponse, this, &MediaLoader::commResponse);
    connect(&current, &PlayerParsVO::checkResourceEvent, this, &MediaLoader::onLoadMedia);
    connect(&current, &PlayerParsVO::resourcesSwapped, this, &MediaLoader::onPlaybackRestart);
    m_context.guide.setShowStreamDelay();
}

// Moves the start of the request to the place reached plus delta. At position 1830 with
// baseStartPos 1800, 30 seconds are reached: a delta of -10 starts at 20, while -60 falls before
// the programme, which then starts at 0 or, under the other rule, keeps its old start.
void MediaLoader::moveStart(double delta, BeforeStart rule)
{
    MediaPlayer &player = m_context.player;
    player.updateCurrentTime();
    const double position = m_context.status.currentStreamTime;
    // With media loaded the player's own time decides. Without it the last known position does, so
    // a restart keeps its place after an error has removed the media.
    const bool hasPosition = player.media() ? player.streamTime() > 0 : position > 0;
    CurrentRequest &request = m_context.request();
    if (!request || !hasPosition)
        return;

    const double reached = position - request->plItem.baseStartPos;
    if (reached >= 0 && reached + delta >= 0)
        request.moveStart(reached + delta);
    else if (rule == BeforeStart::StartProgramme)
        request.moveStart(0);
}

void MediaLoader::onPlaybackRestart()
{
    moveStart(0, BeforeStart::StartProgramme);
    onCustomLoadMedia();
}

void MediaLoader::onCustomLoadMedia()
{
    if (!m_context.usesOwnProtocol()) {
        // A reload within 500 ms of the last one is noted and not run. seekSettled is still sent,
        // so that whoever waits for the seek is released. The player's own protocol has no such
        // guard.
        if (m_reloadGuard.isActive()) {
            m_reloadPassedOver = true;
            emit seekSettled();
            return;
        }
        m_reloadGuard.start();
    }
    stopPlayback(false);
    loadMediaWithResourceCheck();
}

void MediaLoader::onCustomLoadMediaTimer()
{
    // A server that fails faster than the guard ends would otherwise be the last one tried.
    const MediaPlayerState state = m_context.player.state();
    // Uninitialized can also mean a load on its way; the check flag and the load timer tell the
    // two apart.
    const bool stranded = state == MediaPlayerState::PlaybackError
                          || (state == MediaPlayerState::Uninitialized && !m_awaitingCheck
                              && !m_loadTimer.isActive());
    // The exchange stands first, so the note is used up even when the player is not stranded.
    if (std::exchange(m_reloadPassedOver, false) && stranded)
        onCustomLoadMedia();
}

void MediaLoader::loadMediaWithResourceCheck()
{
    m_context.status.bufferingTimerCount_ = 0;
    m_context.status.bufferingTimerStreamTime = 0;
    if (!m_context.parameters())
        return;
    // Set before the check is asked for, so that an answer sent from within that call is accepted.
    m_awaitingCheck = true;
    emit nothingLoadedChanged();
    m_context.parameters()->checkResources();
}

// Called by the check's answer and by stopPlayback(). The first to come starts the load, and the
// other then finds the flag cleared.
void MediaLoader::onLoadMedia()
{
    if (std::exchange(m_awaitingCheck, false))
        loadSoon();
}

void MediaLoader::loadMedia()
{
    CurrentRequest &request = m_context.request();
    if (!request || !m_context.parameters())
        return;

    PlaybackStatus &status = m_context.status;
    const PlayerSettingsVO &settings = m_context.settings();
    status.playerState = MediaPlayerState::Uninitialized;
    status.playerPaused = false;
    request.stampLanguage(m_context.audioLanguage());
    m_streams.resource().serverTimeDelta = settings.timeDiff();
    m_context.player.setLiveBufferTime(settings.startBufferTime());
    emit loading();

    // An automatic restart passes over the resume question once; the flag is cleared here, so the
    // next load asks again. When a question is opened, this load ends and the answer begins a new
    // one.
    if (!std::exchange(m_autoRestartOnError, false) && askToResume())
        return;

    FastForwardHelper::getHelper().reset();
    m_context.channels.onCheckChannelStatus();
    watchFreeMemory();

    request.stampFlags(settings.newerFlashPlayerVersion(), status.jumpedBack,
                       status.fastPlay.mode());
    if (!m_context.usesOwnProtocol()) {
        m_context.parameters()->resetDelayedRequestTimer();
        status.setBusyCursor();
    }
    // HLS has no metadata, and the server says where it began only after playback has.
    if (m_context.usesHls())
        request.setClockStart(request->itemStartTimeOffset);
    setMedia(m_streams.prepareSource());
}

bool MediaLoader::askToResume()
{
    // Holding the request keeps it alive for the question, even if the current one is replaced
    // before the user answers.
    const std::shared_ptr<const PlayRequestVO> request = m_context.request().hold();
    const double offer = m_resumeQuestion.checkItem(*request);
    if (request->requestLive || offer <= 0)
        return false;
    m_view.bar().hide();
    m_resumeQuestion.queryUser(request, offer,
                               m_context.settings().autoContinueViewedItem
                                   || request->plItem.skipContinueCheck);
    return true;
}

void MediaLoader::watchFreeMemory()
{
    const bool wanted = m_context.settings().correctionForSomeGtvDevicesUserValue_;
    m_context.status.startTrackingResources(kMinFreeKilobytes, wanted ? kMemoryWatchGrace : 0s,
                                            [this] { onResourceTrackAlert(); });
}

void MediaLoader::onResourceTrackAlert()
{
    // Keeps the place reached, so the reload goes on from there and not from the old start.
    moveStart(0);
    loadSoon();
}

void MediaLoader::setMedia(const QString &source)
{
    MediaPlayer &player = m_context.player;
    // The old element must let go of the plug-in's source before the new one is announced to it.
    player.setMedia(nullptr);
    m_view.prepareForMedia();

    const int duration = m_context.request()->plItem.duration;
    // A programme of 7200 seconds gets steps of 24 seconds. The divisor is a double, so one of 90
    // seconds gets 0.3 and not zero.
    FastForwardHelper::getHelper().setStep(duration / kWindingSteps);
    player.setSpecDuration(duration);
    showLoading();

    auto element = m_streams.factory().createMediaElement({source, StreamType::Live});
    if (!element) {
        emit mediaError({MediaError::LoadFailed, u"Media load failed"_s,
                         u"No media element can play this address"_s});
        return;
    }
    player.setMedia(std::move(element));
    emit nothingLoadedChanged();
    m_context.report(ActionTracker::ACTION_PLAY);
    // Asked of the player again, because element was moved away and a receiver of the signal above
    // may have removed the media.
    if (MediaElement *media = player.media())
        m_context.status.hookOnVolumeChange(*media);
    emit seekSettled();
}

void MediaLoader::showLoading()
{
    const PlayRequestVO &request = *m_context.request();
    // A reload of the same programme, as after a jump, leaves the bar as it is.
    if (m_loaded && m_loaded->isSameProgramme(request))
        return;
    m_loaded = request;
    // Live, the stream begins about where the programme is on the air.
    double position = std::max(request.itemStartTimeOffset, 0.0);
    if (request.requestLive && request.plItem.startTime.isValid()) {
        const qint64 onAir = request.plItem.startTime.msecsTo(m_context.settings().serverTime());
        // A live programme of 3600 seconds that began 900 seconds ago shows 900. Before its start
        // the result is 0, and after its end 3600.
        position = std::clamp(double(onAir) / 1000, 0.0, double(request.plItem.duration));
    }
    if (ControlBar *bar = m_view.bar().bar())
        bar->showLoading(position);
    m_context.guide.clearStreamDelay();
}

void MediaLoader::stopPlayback(bool showPanel, bool clearMedia)
{
    if (!m_context.parameters())
        return;

    emit stopping();
    m_context.parameters()->clearRequestQueue();
    // Clearing the media is a real stop, so whatever is still pending is dropped with it.
    if (clearMedia) {
        m_loadTimer.stop();
        m_awaitingCheck = false;
        m_reloadPassedOver = false;
    } else {
        // The server check went with the queue; the load that waits for it goes on without.
        onLoadMedia();
    }

    if (m_context.player.media()) {
        if (ScrubBar *scrubBar = m_view.bar().scrubBar())
            scrubBar->hideHint();
        m_context.player.stop();
        if (clearMedia) {
            m_context.player.setMedia(nullptr);
            // Comes after the player has let go of the element that reads from this source.
            m_streams.plugin().clearSource();
        }
    }
    if (showPanel)
        m_view.showControlPanel();
    m_context.core.videoOverlays.hideCCInfo();
    // A stop that a load follows at once, as at every jump, changes nothing on the bar.
    if (clearMedia) {
        // Put off to a later turn, so that a load begun right after the stop, as in
        // playResource(), has set its check flag by then and the bar is not emptied in between.
        Timer::singleShot(0ms, this, [this] {
            if (!hasNothingLoaded())
                return;
            // The bar shows no programme now; the next load shows its own, whichever it is.
            m_loaded.reset();
            if (ControlBar *bar = m_view.bar().bar())
                bar->showNothingLoaded();
            emit nothingLoadedChanged();
        });
    }
}

bool MediaLoader::hasNothingLoaded() const
{
    return !m_context.player.media() && !m_awaitingCheck && !m_loadTimer.isActive()
           && !m_resumeQuestion.isOpen();
}

std::shared_ptr<PlayRequestVO> MediaLoader::getPlayReqByOffset(int second)
{
    // A copy, so changes by the caller do not reach the current request.
    if (second < 0)
        return m_context.request() ? std::make_shared<PlayRequestVO>(*m_context.request())
                                   : nullptr;
    if (const auto request = m_context.guide.indicatePlayingItem_(second))
        return std::make_shared<PlayRequestVO>(*request);
    // No programme was found at that second, so running playback ends and the panel is shown.
    if (m_context.status.playing())
        stopPlayback(true);
    return nullptr;
}

} // namespace orvelin
