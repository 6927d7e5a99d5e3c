#pragma once

#include <optional>

namespace orvelin {

struct PlayRequestVO;

/// What the viewer asks of playback: to play, stop, pause, jump and wind, and another sound,
/// quality or fit of the picture. A command that needs the stream anew loads it again on its own;
/// none waits for the load. The shell implements it, and stays for as long as the event loop runs.
class PlaybackCommands
{
public:
    virtual ~PlaybackCommands() = default;

    virtual void playResource(const PlayRequestVO &request) = 0;
    /// Does nothing before the first session parameters.
    virtual void stopPlayback(bool showPanel, bool clearMedia = true) = 0;
    virtual void togglePlayerPause() = 0;
    /// Pauses media that plays, and answers whether it did play.
    virtual bool pausePlaying() = 0;
    /// With true, loads again shortly, a few seconds before the position reached.
    virtual void restartStream(bool restart) = 0;

    /// `kind` is a `JUMP_` value; `minutes`, signed, belongs to the custom one.
    virtual void jumpPlaybackByKey(int kind, int minutes = 0, bool showOverlay = false) = 0;
    virtual void playFaster() = 0;
    virtual void playSlower() = 0;

    // An index of 0 steps to the next choice.
    virtual void setScaleMode(int index = 0) = 0;
    virtual void setAudioLang(int index, bool byUser) = 0;
    /// Below 0 moves to the channel's partner in the other quality.
    virtual void setSdMode(int mode, bool byUser) = 0;

    /// Pins the stream to its source server or lets it go again, where the stream can. Answers
    /// whether it is pinned now.
    virtual std::optional<bool> toggleSourceServerPin() = 0;
};

} // namespace orvelin
