#pragma once

#include "platform/base/Timer.h"

#include <QDateTime>

namespace orvelin {

class PlaybackStatus;
class PlayerSettingsVO;
struct CoreContext;

/// The one-second beat: it advances the servers' clock and the guide's, and forces the restart that
/// the service asks for after a long run.
class MasterTimer final : public QObject
{
    Q_OBJECT

public:
    MasterTimer(const CoreContext &core, PlayerSettingsVO &settings,
                const PlaybackStatus &playback);

    void start() { m_timer.start(); }
    /// Outside a page, nothing but the clocks goes on while the application is in the background.
    void setAppActive(bool active) { m_appIsActive = active; }

signals:
    /// The servers' clock has moved on; the guide's is to follow.
    void clockAdvanced();
    /// A second has passed while the application is in use.
    void tick();
    /// The restart that the service asks for is due: playback stops now, and restartDue() follows
    /// the countdown.
    void stopPlaybackDue();
    void restartDue();

private:
    void timerTick();
    bool isRestartDue() const;
    void forceRestart();

    const CoreContext &m_core;
    PlayerSettingsVO &m_settings;
    const PlaybackStatus &m_playback;
    Timer m_timer;
    bool m_appIsActive = true;
    /// By the servers' clock.
    QDateTime m_appStartTime;
};

} // namespace orvelin
