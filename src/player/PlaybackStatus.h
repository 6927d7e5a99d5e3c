#pragma once

#include "core/GlobalConsts.h"
#include "platform/base/Timer.h"
#include "platform/media/MediaStates.h"
#include "platform/ui/CursorStack.h"
#include "stream/FastPlay.h"

#include <functional>
#include <optional>

namespace orvelin {

class MediaElement;

/// How playback stands. The player shell writes it; everyone else reads.
class PlaybackStatus final : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackStatus(CursorStack &cursors);

    bool playing() const { return playerState == MediaPlayerState::Playing; }
    bool paused() const { return playerState == MediaPlayerState::Paused; }
    bool ready() const { return playerState == MediaPlayerState::Ready; }
    bool buffering() const { return playerState == MediaPlayerState::Buffering; }

    /// For three seconds at most, counted from when it appeared.
    void setBusyCursor();
    void removeBusyCursor();

    /// Silences a new element, and from then on takes its volume for the user's.
    void hookOnVolumeChange(MediaElement &element);
    /// Without `force` it refuses a stream that is not ready to be heard.
    bool restoreVolume(MediaElement *element, bool force = false);

    /// After `grace`, watches the free memory and calls `alert` once if it falls below the minimum.
    /// A grace of zero only ends the watch.
    void startTrackingResources(qint64 minFreeKilobytes, std::chrono::seconds grace,
                                std::function<void()> alert);

    int mediaScaleModeNdx = GlobalConsts::SCALE_MODE_16_9_NDX;
    /// The second of the recording that the picture shows; 0 while a stream loads.
    double currentStreamTime = 0;
    /// Where the last stall was answered with a reload, and how many such reloads there have been.
    double bufferingTimerStreamTime = 0;
    int bufferingTimerCount_ = 0;
    double lastVolume = 1;
    // These three are cleared whenever playback runs.
    int playbackErrorCount = 0;
    int responseErrorCount = 0;
    bool lastSessionStatusBadToken = false;
    bool isPlayingForRestart = false;
    /// By Clock::uptime().
    std::optional<Timer::Duration> lastRestartTime;
    /// Uninitialized from the start of every load until the player's next change.
    MediaPlayerState playerState = MediaPlayerState::Uninitialized;
    /// The user has paused, and playback has not run since.
    bool playerPaused = false;
    bool jumpedBack = false;
    FastPlay fastPlay;

private:
    void checkFreeMemory();

    CursorStack &m_cursors;
    CursorStack::Id m_busyCursorID = 0;
    Timer m_busyCursorTimer;
    Timer m_resTrackTimer;
    qint64 m_minFreeMemBytes = 0;
    Timer::Duration m_resTrackStartTime{0};
    std::function<void()> m_onResourceAlert;
};

} // namespace orvelin
