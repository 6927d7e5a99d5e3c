#pragma once

#include "platform/base/Timer.h"
#include "platform/media/MediaStates.h"

#include <QObject>

#include <functional>
#include <memory>

namespace orvelin {

class MediaElement;
class MediaEngine;

/// Plays one media element at a time and sums its condition up in one state. A listener may give
/// any order, and replace the media, from inside any signal.
class MediaPlayer final : public QObject
{
    Q_OBJECT

public:
    /// The engine must outlive the player.
    explicit MediaPlayer(MediaEngine &engine, QObject *parent = nullptr);
    ~MediaPlayer() override;

    MediaEngine &engine() const { return m_engine; }

    /// Unloads the present element, which is deleted on a later turn of the event loop, and loads
    /// the new one, if any. With auto-play it plays as soon as it is loaded.
    void setMedia(std::unique_ptr<MediaElement> element);
    MediaElement *media() const { return m_media; }

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on) { m_autoPlay = on; }

    MediaPlayerState state() const { return m_state; }
    PlayState playState() const;
    bool canPlay() const;
    /// These three change the state before they return.
    void play();
    void pause();
    void stop();

    /// The element's volume; without one, the volume that the last one had.
    double volume() const { return m_volume; }
    void setVolume(double volume);
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

    /// The buffer time of the streams that are loaded from now on.
    void setLiveBufferTime(double seconds) { m_liveBufferTime = seconds; }

    /// The stream's own clock.
    double streamTime() const;
    /// The time as the position hook presented it at the last report.
    double currentTime() const { return m_currentTime; }
    /// Reports the time now, besides every 250 ms and whenever there is new media.
    void updateCurrentTime();
    void setPositionHook(std::function<double(double streamTime)> hook);

    /// Streams do not know how long they last; whoever does says so here.
    double duration() const { return m_duration; }
    void setSpecDuration(double seconds);

signals:
    void stateChanged(orvelin::MediaPlayerState state);
    void playStateChanged(orvelin::PlayState state);
    void currentTimeChanged(double seconds);
    void durationChanged(double seconds);
    void volumeChanged();
    /// The stream has played to its end.
    void completed();

private:
    void dropMedia();
    void onLoadStateChanged(LoadState state);
    void onPlayStateChanged(PlayState state);
    void onCompleted();
    void followPlayback();
    void onTimeReportDue();
    void reportDueTime();
    void applyVolume(double volume);
    void setState(MediaPlayerState state);

    MediaEngine &m_engine;
    MediaElement *m_media = nullptr; // A child.
    MediaPlayerState m_state = MediaPlayerState::Uninitialized;
    std::function<double(double)> m_positionHook;
    Timer m_timeReportTimer;
    /// How long a report that is due waits for the next frame.
    Timer m_frameWait;
    bool m_timeReportDue = false;
    double m_currentTime = 0;
    double m_duration = 0;
    double m_liveBufferTime = 0;
    double m_volume = 1;
    bool m_muted = false;
    bool m_autoPlay = true;
};

} // namespace orvelin
