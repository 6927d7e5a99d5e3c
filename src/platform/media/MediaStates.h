#pragma once

namespace orvelin {

enum class LoadState { Uninitialized, Loading, Ready, Unloading, LoadError };

/// What has been ordered, whether or not there are frames to show.
enum class PlayState { Stopped, Playing, Paused };

enum class MediaPlayerState {
    Uninitialized, ///< There is no media.
    Loading,
    Ready,     ///< The load has finished (time 0) or the stream has ended (time above 0).
    Buffering, ///< Play has been ordered, but frames do not advance.
    Playing,   ///< Frames advance. Recurs after each stall.
    Paused,
    Stopped, ///< By order.
    PlaybackError,
};

} // namespace orvelin
