#pragma once

#include <optional>

namespace orvelin {

/// An error or a session status that a stream source reports to the player.
struct QivStreamEvent
{
    enum Type { TYPE_IO_ERRORS_ = 1, TYPE_SEC_ERRORS_ = 2, TYPE_SESSION_STATUS = 3 };

    struct ErrorCounts
    {
        int ioErr = 0;
        int secErr = 0;
        /// Absent from a source that does not count its retries.
        std::optional<int> retryCount;
    };

    Type eventType = TYPE_SESSION_STATUS;
    /// The session status, or the first connection's count of I/O errors.
    int eventCode = 0;
    int workerNdx = 0;
    /// Filled for the two kinds of error.
    ErrorCounts data;
};

} // namespace orvelin
