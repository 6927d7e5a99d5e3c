#include "app/controller/MasterTimer.h"

#include "app/MirnakMenu.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/SessionLifecycle.h"
#include "core/AlertTimed.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"
#include "player/LumaroMediaPlayback.h"

namespace orvelin {
namespace {

constexpr auto kRestartCountdown = 9s;

} // namespace

MasterTimer::MasterTimer(MirnakMenu &menu)
    : m_menu(menu)
    , m_timer(Timer::Repeating, 1s, [this] { timerTick(); })
{}

void MasterTimer::timerTick()
{
    PlayerSettingsVO &settings = m_menu.playerSettings();
    settings.refreshTime();
    if (m_menu.isEpgPanelVisible())
        m_menu.guide()->updateTime();
    if (!m_appStartTime.isValid() && settings.serverTimeIsSet())
        m_appStartTime = settings.serverTime();

    if (!m_menu.appIsActive && !m_menu.core().host.isPage())
        return;
    if (isRestartDue())
        forceRestart();
    emit m_menu.masterTimerEvent();
}

bool MasterTimer::isRestartDue() const
{
    const PlayerSettingsVO &settings = m_menu.playerSettings();
    return settings.appRestartInterval_ > 0ms && m_appStartTime.isValid()
           && settings.serverTime() - m_appStartTime > settings.appRestartInterval_;
}

void MasterTimer::forceRestart()
{
    const bool wasPlaying = m_menu.player().playbackStatus().playing();
    m_timer.stop();
    m_menu.playback().stopPlayback();

    const std::chrono::duration<double, std::ratio<3600>> hours =
        m_menu.playerSettings().appRestartInterval_;
    AlertTimed::show({.duration = kRestartCountdown,
                      .message = qtTrId("menu.mandatoryRestart.1") + u' '
                                 + QString::number(hours.count()) + u' '
                                 + qtTrId("menu.mandatoryRestart.2"),
                      .title = qtTrId("alert.header.attention"),
                      .closeMessage = qtTrId("app.autoRestart"),
                      .autoPlayMark = wasPlaying ? &m_menu.core().miscSettings : nullptr},
                     this, [this](std::optional<int>) { m_menu.session().restartPlayer(false); });
}

} // namespace orvelin
