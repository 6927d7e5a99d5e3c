/*
 * Moves the fast-play mode one step, skipping FAST_PLAY_OFF and refusing to leave the range.
 */
#include "stream/FastPlay.h"

namespace orvelin {

bool FastPlay::step(int direction)
{
    int next = m_mode + direction;
    // Slower from 5 gives 4, then 3.
    if (next == FAST_PLAY_OFF)
        next += direction;
    if (next < FAST_PLAY_B3 || next > FAST_PLAY_F3)
        return false;
    m_mode = next;
    return true;
}

} // namespace orvelin
