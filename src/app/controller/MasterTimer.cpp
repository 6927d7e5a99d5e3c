/*
 * Drives the application's one-second beat. Each beat moves the clocks on first, then checks
 * whether the run has lasted too long, and last passes the beat on. A due restart stops the beat
 * and playback, and restartDue() follows when the countdown window answers.
 */
#include "app/controller/MasterTimer.h"

#include "core/AlertTimed.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/host/Host.h"
#include "player/PlaybackStatus.h"

namespace orvelin {
namespace {

constexpr auto kRestartCountdown = 9s;

} // namespace

MasterTimer::MasterTimer(const CoreContext &core, PlayerSettingsVO &settings,
                         const PlaybackStatus &playback)
    : m_core(core)
    , m_settings(settings)
    , m_playback(playback)
    , m_timer(Timer::Repeating, 1s, [this] { timerTick(); })
{}

void MasterTimer::timerTick()
{
    m_settings.refreshTime();
    emit clockAdvanced();
    // The run is measured from the first beat with a known server time; until then no restart can
    // be due.
    if (!m_appStartTime.isValid() && m_settings.serverTimeIsSet())
        m_appStartTime = m_settings.serverTime();

    // In the background a due restart waits until the application is active again.
    if (!m_appIsActive && !m_core.host.isPage())
        return;
    if (isRestartDue())
        forceRestart();
    emit tick();
}

bool MasterTimer::isRestartDue() const
{
    const PlayerSettingsVO &settings = m_settings;
    return settings.appRestartInterval_ > 0ms && m_appStartTime.isValid()
           && settings.serverTime() - m_appStartTime > settings.appRestartInterval_;
}

void MasterTimer::forceRestart()
{
    // Read before stopPlaybackDue(), whose listeners end playback. Stopping the timer keeps the
    // next beat from opening a second countdown.
    const bool wasPlaying = m_playback.playing();
    m_timer.stop();
    emit stopPlaybackDue();

    // Fractions are kept: an interval of 90 minutes is shown as 1.5.
    const std::chrono::duration<double, std::ratio<3600>> hours = m_settings.appRestartInterval_;
    AlertTimed::show({.duration = kRestartCountdown,
                      .message = qtTrId("menu.mandatoryRestart.1") + u' '
                                 + QString::number(hours.count()) + u' '
                                 + qtTrId("menu.mandatoryRestart.2"),
                      .title = qtTrId("alert.header.attention"),
                      .closeMessage = qtTrId("app.autoRestart"),
                      .autoPlayMark = wasPlaying ? &m_core.miscSettings : nullptr},
                     this, [this](std::optional<int>) { emit restartDue(); });
}

} // namespace orvelin
