#pragma once

#include "platform/base/Timer.h"

namespace orvelin {

/// Runs its close function when the panels have been left open over playback for a while.
class PanelAutoClose final
{
public:
    static constexpr auto kDelay = 7s;

    explicit PanelAutoClose(std::function<void()> close)
        : m_timer(Timer::SingleShot, kDelay, std::move(close))
    {}

    void startTimer() { m_timer.start(); }
    void stopTimer() { m_timer.stop(); }

private:
    Timer m_timer;
};

} // namespace orvelin
