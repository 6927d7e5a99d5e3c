#pragma once

#include <QString>

namespace orvelin {

/// A failure of the player itself, after which nothing can be played. A stream that merely breaks
/// is no such failure: it ends in MediaPlayerState::PlaybackError and may be loaded again.
struct MediaError
{
    /// The hosting page is told these numbers.
    enum Code { LoadFailed = 7, Unknown = 999 };

    Code errorID = Unknown;
    QString message;
    QString detail;
};

} // namespace orvelin
