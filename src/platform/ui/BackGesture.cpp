/*
 * Filters Back events: admits judges each before delivery, and delivered reports back whether a
 * window kept the release, which opens the time for a pair.
 */
#include "platform/ui/BackGesture.h"

#include "platform/ui/KeyEvent.h"

#include <utility>

namespace orvelin {

bool BackGesture::admits(const KeyEvent &event)
{
    const bool pairing = m_pairUntil && Clock::uptime() < *m_pairUntil;
    if (event.isDown()) {
        if (event.isAutoRepeat())
            return !m_inSecond;
        m_pressSeen = true;
        m_inSecond = pairing;
        m_pairUntil.reset();
        return !m_inSecond;
    }

    // Some remote controls report only the release of Back.
    const bool pressSeen = std::exchange(m_pressSeen, false);
    // The verdict on a press holds for its release: if the time ends at 1500 ms, a press at 1400
    // is withheld and so is its release at 1600. A release without a press is judged by its own
    // time.
    if (std::exchange(m_inSecond, false) || (!pressSeen && pairing)) {
        m_pairUntil.reset();
        return false;
    }
    if (event.wasPressedElsewhere()) {
        taken();
        return false;
    }
    return true;
}

void BackGesture::delivered(const KeyEvent &release, bool keptByWindow)
{
    if (!release.isDown() && keptByWindow)
        taken();
}

void BackGesture::taken()
{
    m_pairUntil = Clock::uptime() + kPairTime;
}

} // namespace orvelin
