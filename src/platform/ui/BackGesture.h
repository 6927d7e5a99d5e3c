#pragma once

#include "platform/base/Clock.h"

#include <optional>

namespace orvelin {

class KeyEvent;

/// Back is the remote control's way out, and a second Back pressed within `kPairTime` of the
/// first's release makes a pair with it, as the application pairs keys into commands. Where the
/// first Back was taken by a window (it closed the window as it went down, or the window kept its
/// release), the pair has done its work: the second Back goes nowhere, so that it cannot close
/// what lay beneath as well. A third Back is a new one.
class BackGesture final
{
public:
    static constexpr Clock::Duration kPairTime = std::chrono::milliseconds(500);

    /// Whether a press or release of Back is to be delivered. A release whose press went to
    /// another window, which it closed, is not: that press has done its work.
    bool admits(const KeyEvent &event);
    /// Is told of each release that was delivered, and whether a window kept it.
    void delivered(const KeyEvent &release, bool keptByWindow);

private:
    void taken();

    std::optional<Clock::Duration> m_pairUntil;
    bool m_inSecond = false;
    bool m_pressSeen = false;
};

} // namespace orvelin
