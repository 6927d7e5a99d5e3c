/*
 * Tracks a wait and the right to close the guide. unsetBusyState() does not end the wait at once
 * but starts two timers, one for the state and one for the splash, and a new setBusyState() stops
 * the first.
 */
#include "guide_fullscreen/BusyState.h"

#include "core/overlays/BusyOverlays.h"
#include "guide_fullscreen/Delays.h"
#include "player/PlayingItemVO.h"

namespace orvelin {

namespace {

constexpr auto kSplashLingers = 100ms;

} // namespace

BusyState::BusyState(BusyOverlays &overlays, const PlayingItemVO &playingItem)
    : m_overlays(overlays)
    , m_playingItem(playingItem)
    , m_endTimer(Timer::SingleShot, GuideDelays::TIMER_PAUSE_SHORT, [this] { end(); })
    , m_splashTimer(Timer::SingleShot, kSplashLingers, [this] {
        // The one splash may be somebody else's.
        if (std::exchange(m_showsSplash, false))
            m_overlays.hideGlobalSplash();
    })
{}

void BusyState::setBusyState(Splash splash)
{
    m_endTimer.stop();
    m_busy = true;
    setAllDataCollected(false);
    // A splash left from an earlier wait still goes with its own timer.
    if (splash == Splash::None)
        return;
    m_splashTimer.stop();
    m_showsSplash = true;
    m_overlays.showGlobalSplash({.modal = splash == Splash::Modal});
}

void BusyState::unsetBusyState()
{
    m_endTimer.start();
    m_splashTimer.start();
}

void BusyState::end()
{
    m_busy = false;
    setAllDataCollected(true);
    emit ended();
}

void BusyState::setAllDataCollected(bool collected)
{
    m_allDataCollected = collected;
    // Collecting withdraws the right to close; once that is done, a chosen item gives it back.
    m_canCloseForm = collected && (m_canCloseForm || m_playingItem.itemID != -1);
}

void BusyState::setCanCloseForm(bool canClose)
{
    m_canCloseForm = canClose && m_allDataCollected;
}

} // namespace orvelin
