#pragma once

#include "stream/wire/Sequence.h"

namespace orvelin {

/// Where a connection stands in the stream: what its next request tells the server.
struct StreamPosition
{
    /// The time offset that asks the server for the header.
    static constexpr int kNoTimeOffset = -1;

    void takeHeader(const Sequence &header);
    /// Moves `step` past `data`. False if it is a repeat that must not be passed on again.
    bool takeData(const Sequence &data, int step);
    /// After a damaged record: ask again from one step before it, and hold that repeat back.
    void stepBack(int step);

    bool isAtLive() const;
    /// Whether the next request begins with a record that will be held back.
    bool beginsWithRepeat() const { return heldBackBelow && nextSequence < *heldBackBelow; }

    qint64 nextSequence = 0;
    int timeOffset = kNoTimeOffset;
    int keyFrameMode = 0;
    /// Whether the server must honour `nextSequence` exactly.
    bool strict = false;

    bool hasPassedData = false;
    std::optional<qint64> heldBackBelow;
};

} // namespace orvelin
