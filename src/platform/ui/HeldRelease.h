#pragma once

#include "platform/base/Timer.h"

#include <functional>

class QKeyEvent;

namespace orvelin {

/// X11 repeats a held key as a release and a press with one time stamp, and Qt recognises the pair
/// only if it reads both at once. So a keyboard's release waits here a moment for its twin, and the
/// two are then taken for a repetition. Releases still come out in the order of the keys.
class HeldRelease final
{
public:
    /// To be called first with every key event. True for the press that repeats the release held
    /// back, which is then dropped; any other release held back is delivered now.
    bool takeTwin(const QKeyEvent &event);

    /// Holds `release` back; `deliver` runs later, unless its twin comes first. False for a release
    /// that no repetition makes, which the caller delivers at once.
    bool hold(const QKeyEvent &release, std::function<void()> deliver);

private:
    void deliver();

    std::function<void()> m_deliver;
    quint32 m_scanCode = 0;
    quint64 m_timestamp = 0;
    Timer m_timer{Timer::SingleShot, 15ms, [this] { deliver(); }};
};

} // namespace orvelin
