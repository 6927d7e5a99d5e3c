#pragma once

namespace orvelin {

/// The speed that the viewer asks the stream servers for. Stepping never lands on normal playback;
/// only `reset` returns to it.
class FastPlay final
{
public:
    static constexpr int FAST_PLAY_B3 = 1;
    static constexpr int FAST_PLAY_B2 = 2;
    static constexpr int FAST_PLAY_B1 = 3;
    static constexpr int FAST_PLAY_OFF = 4;
    static constexpr int FAST_PLAY_F1 = 5;
    static constexpr int FAST_PLAY_F2 = 6;
    static constexpr int FAST_PLAY_F3 = 7;

    /// False, without a change, at the end of the range.
    bool playFaster() { return step(+1); }
    bool playSlower() { return step(-1); }
    void reset() { m_mode = FAST_PLAY_OFF; }

    int mode() const { return m_mode; }
    bool isFastPlay() const { return m_mode != FAST_PLAY_OFF; }

private:
    bool step(int direction);

    int m_mode = FAST_PLAY_OFF;
};

} // namespace orvelin
