#pragma once

#include "core/GlobalConsts.h"
#include "platform/base/Timer.h"

namespace orvelin {

/// Tells one press of a key or a button from two in quick succession.
class DoublePress final
{
public:
    /// `onSingle` is called once it is certain that no second press follows.
    explicit DoublePress(std::function<void()> onSingle = [] {})
        : m_window(Timer::SingleShot, GlobalConsts::EDIT_MODE_MOUSE_DBLCLK_DURATION,
                   std::move(onSingle))
    {}

    /// Notes a press, and says whether it was the second of two.
    bool isSecondPress()
    {
        const bool second = m_window.isActive();
        if (second)
            m_window.stop();
        else
            m_window.start();
        return second;
    }

    void cancel() { m_window.stop(); }

private:
    Timer m_window;
};

} // namespace orvelin
