#pragma once

#include "platform/base/Timer.h"

namespace orvelin {

class ControlBarHost;
class MediaLoader;
class StreamAccess;
class PlaybackContext;

/// The short timers that notice a stream which does not get going, and load it again. The session
/// monitor arms them as the player's state changes.
class Watchdogs final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxPlaybackErrors = 10;

    Watchdogs(PlaybackContext &context, MediaLoader &loader, StreamAccess &streams,
              ControlBarHost &bar);

    /// Only the HTTP deliveries have one; the own protocol's sources watch their buffer themselves.
    void createBufferingTimer();
    void clearBufferingTimer() { m_bufferingTimer.stop(); }

    /// Play has been ordered for a stream that was ready.
    void onPlayOrdered();
    void onBuffering();
    void onPlaying();
    /// Loads again shortly, a second back and without the resume question.
    void onIoErrorsRetry();
    /// Loads again once the server's time has had a moment to come back, for fresh tokens.
    void onBadTokenRetry();
    void onMasterTimer();

    /// Whether playback is within a few seconds of the end of the guide's day.
    bool isProgramEndByEPG() const;

signals:
    /// A stall has turned out to be the end of the recording.
    void endOfStream();

private:
    void onBufferingTimer();
    void onBufferingTimerCheck();
    void onPlayingCheckTimer();
    void onReadyPlay();
    void onReadyNoPlayingTimer();
    void checkAccelerated();

    PlaybackContext &m_context;
    MediaLoader &m_loader;
    StreamAccess &m_streams;
    ControlBarHost &m_bar;
    Timer m_bufferingTimer;
    Timer m_playingCheckTimer;
    Timer m_readyNoPlayingTimer;
    Timer m_audioTimer;
    /// The first position seen since the playing check began; 0 until then.
    double m_playingCheckCurrStreamTime = 0;
};

} // namespace orvelin
