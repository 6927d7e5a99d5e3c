#pragma once

#include "devserver/Recording.h"

namespace orvelin::devserver {

/// What decides the bytes of a stream. Sequences are numbered like the recording's seconds.
struct Playback
{
    static constexpr int kNormalSpeed = 4;

    Recording recording;
    int firstSequence = 0; ///< Time stamps count from here.
    int language = 0;      ///< From 0.
    int fastPlay = kNormalSpeed;
    bool keyFramesOnly = false;
    bool captions = false;

    /// The second of the recording that a sequence shows. Each fast-play mode above normal doubles
    /// the speed by leaving seconds out; each below halves it by repeating them.
    int secondOf(int sequence) const
    {
        const int elapsed = sequence - firstSequence;
        const int steps = fastPlay - kNormalSpeed;
        return firstSequence + (steps >= 0 ? elapsed << steps : elapsed >> -steps);
    }
};

} // namespace orvelin::devserver
