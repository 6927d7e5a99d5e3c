/*
 * Turns the load, play and flow signals of one element and its stream into a single player state,
 * and passes volume and time between element, engine and listeners. Orders go to the element,
 * whose signals come back to the handlers here, and these end in setState, which also runs the
 * clock reports. Since a listener may replace the media or give a new order inside any signal,
 * code that goes on after one compares its saved pointer or state with the present one first.
 */
#include "platform/media/MediaPlayer.h"

#include "platform/media/MediaElement.h"
#include "platform/media/MediaEngine.h"
#include "platform/media/VideoStream.h"

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr auto kTimeReportInterval = 250ms;
/// Frames of common streams come at least this often.
constexpr auto kFrameInterval = 40ms;

} // namespace

MediaPlayer::MediaPlayer(MediaEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_frameWait(Timer::SingleShot, kFrameInterval, [this] { reportDueTime(); })
{
    connect(&m_timeReportTimer, &Timer::timeout, this, &MediaPlayer::onTimeReportDue);
}

MediaPlayer::~MediaPlayer()
{
    // The element is unloaded while the player is still whole; left to the QObject destructor, it
    // would go only after the player's own members.
    dropMedia();
}

void MediaPlayer::setMedia(std::unique_ptr<MediaElement> element)
{
    dropMedia();
    setState(MediaPlayerState::Uninitialized);
    // A listener to that state may have set media of its own, which is the newer order.
    if (!element || m_media)
        return;

    // Ownership passes from the smart pointer to the QObject parent.
    MediaElement *media = element.release();
    media->setParent(this);
    m_media = media;
    connect(media, &MediaElement::loadStateChanged, this, &MediaPlayer::onLoadStateChanged);
    connect(media, &MediaElement::playStateChanged, this, &MediaPlayer::onPlayStateChanged);
    connect(media, &MediaElement::completed, this, &MediaPlayer::onCompleted);
    connect(media, &MediaElement::volumeChanged, this, &MediaPlayer::applyVolume);
    media->setVolume(m_volume);
    // Applied directly as well, so that the engine has the volume even if the element signals no
    // change.
    applyVolume(m_volume);

    updateCurrentTime();
    // A listener to the volume or time signal may have replaced the element.
    if (m_media == media)
        media->load(m_engine);
}

void MediaPlayer::dropMedia()
{
    // Cleared first, so that code reached from the unload finds no media; a second call does
    // nothing.
    MediaElement *media = std::exchange(m_media, nullptr);
    if (!media)
        return;
    // Disconnected before the unload, whose state changes would otherwise reach the handlers as
    // news of the present media.
    media->disconnect(this);
    if (media->netStream())
        media->netStream()->disconnect(this);
    media->unload();
    // The call may come from inside one of the element's own signals, so it must outlive this
    // turn.
    media->deleteLater();
}

PlayState MediaPlayer::playState() const
{
    return m_media ? m_media->playState() : PlayState::Stopped;
}

bool MediaPlayer::canPlay() const
{
    return m_media && m_media->canPlay();
}

void MediaPlayer::play()
{
    if (m_media)
        m_media->play();
}

void MediaPlayer::pause()
{
    if (m_media)
        m_media->pause();
}

void MediaPlayer::stop()
{
    MediaElement *media = m_media;
    if (!media)
        return;
    media->stop();
    // Sets the state also for a stop during loading, which onPlayStateChanged leaves out. An error
    // stays visible, and a newer order from a listener wins.
    if (m_media == media && media->isStopOrdered() && m_state != MediaPlayerState::PlaybackError)
        setState(MediaPlayerState::Stopped);
}

void MediaPlayer::setVolume(double volume)
{
    if (m_media)
        m_media->setVolume(volume);
    else
        applyVolume(std::clamp(volume, 0.0, 1.0));
}

void MediaPlayer::setMuted(bool muted)
{
    m_muted = muted;
    applyVolume(m_volume);
}

void MediaPlayer::applyVolume(double volume)
{
    // The wanted volume is kept while muted: at 0.6 the engine gets 0, and unmuting gives it 0.6
    // again.
    m_volume = volume;
    m_engine.setVolume(m_muted ? 0 : volume);
    emit volumeChanged();
}

double MediaPlayer::streamTime() const
{
    return m_media && m_media->netStream() ? m_media->netStream()->time() : 0;
}

void MediaPlayer::updateCurrentTime()
{
    if (!m_media)
        return;
    m_currentTime = m_positionHook ? m_positionHook(streamTime()) : streamTime();
    emit currentTimeChanged(m_currentTime);
}

void MediaPlayer::onTimeReportDue()
{
    // While frames come, the report waits for the next one, which moves the stream's clock before
    // it is painted: what the report changes beside the picture, as the guide's stream figures, is
    // then painted in the frame's own paint and flush to the screen instead of in one of its own.
    if (m_state == MediaPlayerState::Playing) {
        m_timeReportDue = true;
        // A running wait is not restarted, so a report is at most about 40 ms late: a frame after
        // 15 ms brings it then, and without one the timer does.
        if (!m_frameWait.isActive())
            m_frameWait.start();
        return;
    }
    updateCurrentTime();
}

void MediaPlayer::reportDueTime()
{
    // Both the moving clock and the wait timer end here; the flag lets one report through for each
    // time it falls due.
    if (!std::exchange(m_timeReportDue, false))
        return;
    m_frameWait.stop();
    updateCurrentTime();
}

void MediaPlayer::setPositionHook(std::function<double(double)> hook)
{
    m_positionHook = std::move(hook);
}

void MediaPlayer::setSpecDuration(double seconds)
{
    if (std::exchange(m_duration, seconds) != seconds)
        emit durationChanged(seconds);
}

void MediaPlayer::onLoadStateChanged(LoadState state)
{
    MediaElement *media = m_media;
    // An earlier listener to the element may have overtaken this news.
    if (!media || state != media->loadState())
        return;

    switch (state) {
    case LoadState::Loading:
        // Zero, the initial value, leaves the stream's own buffer time alone.
        if (m_liveBufferTime > 0 && media->resource().streamType == StreamType::Live)
            media->netStream()->setBufferTime(m_liveBufferTime);
        connect(media->netStream(), &VideoStream::flowingChanged, this,
                &MediaPlayer::followPlayback);
        connect(media->netStream(), &VideoStream::timeMoved, this, &MediaPlayer::reportDueTime);
        setState(MediaPlayerState::Loading);
        break;
    case LoadState::Ready:
        // A stop during loading has already set Stopped, which the finished load must not undo.
        if (m_state == MediaPlayerState::Stopped)
            break;
        setState(MediaPlayerState::Ready);
        // Listeners to Ready may have changed the media or ordered a stop.
        if (m_autoPlay && m_media == media && !media->isStopOrdered())
            media->play();
        // Catches up with a play ordered during loading, which followPlayback ignored until now.
        followPlayback();
        break;
    case LoadState::LoadError:
        setState(MediaPlayerState::PlaybackError);
        break;
    case LoadState::Uninitialized:
    case LoadState::Unloading:
        break;
    }
}

void MediaPlayer::onPlayStateChanged(PlayState state)
{
    const MediaElement *media = m_media;
    if (!media || state != media->playState())
        return;

    if (state == PlayState::Paused)
        setState(MediaPlayerState::Paused);
    else if (state == PlayState::Playing)
        followPlayback();
    else if (media->canPlay())
        setState(MediaPlayerState::Stopped);

    // Listeners to the new state may have given another order, which makes this news stale.
    if (m_media == media && state == media->playState())
        emit playStateChanged(state);
}

void MediaPlayer::onCompleted()
{
    // A stream that ends before its clock has moved could not be told from one just loaded.
    setState(streamTime() > 0 ? MediaPlayerState::Ready : MediaPlayerState::PlaybackError);
    emit completed();
}

void MediaPlayer::followPlayback()
{
    // Playing implies that there is an element, so it is used unchecked below.
    if (playState() != PlayState::Playing || m_state == MediaPlayerState::Loading)
        return;
    setState(m_media->netStream()->isFlowing() ? MediaPlayerState::Playing
                                               : MediaPlayerState::Buffering);
}

void MediaPlayer::setState(MediaPlayerState state)
{
    // Stored before the signal, so that a nested call sees the new state; a repeated state is
    // silent.
    if (std::exchange(m_state, state) == state)
        return;

    const bool underWay = state == MediaPlayerState::Buffering || state == MediaPlayerState::Playing
                          || state == MediaPlayerState::Paused;
    // Clearing the flag keeps a report that was due from being delivered by the first frame of a
    // later playback.
    if (!underWay) {
        m_timeReportTimer.stop();
        m_frameWait.stop();
        m_timeReportDue = false;
    } else if (!m_timeReportTimer.isActive()) {
        // Started only when idle, so that changes among Buffering, Playing and Paused keep the
        // rhythm.
        m_timeReportTimer.start(kTimeReportInterval);
    }
    emit stateChanged(state);
}

} // namespace orvelin
