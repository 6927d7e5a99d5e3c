/*
 * Sums signed winding steps in one shared instance and signals their start, progress and end.
 */
#include "player/FastForwardHelper.h"

#include <algorithm>

namespace orvelin {

FastForwardHelper &FastForwardHelper::getHelper()
{
    static FastForwardHelper helper;
    return helper;
}

void FastForwardHelper::onRepetition(double direction)
{
    // Only reset() ends a run, not completed(). With a step of 10, two repetitions at -1 give -20.
    if (!m_on) {
        emit started();
        m_on = true;
    }
    m_offset += direction * m_step;
    emit repeated();
}

void FastForwardHelper::reset()
{
    m_on = false;
    m_offset = 0;
}

void FastForwardHelper::setOffset(double seconds)
{
    if (m_on)
        m_offset = seconds;
}

void FastForwardHelper::setStep(double seconds)
{
    m_step = std::max(seconds, DEFAULT_STEP);
}

} // namespace orvelin
