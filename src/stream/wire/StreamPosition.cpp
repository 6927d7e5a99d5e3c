#include "stream/wire/StreamPosition.h"

#include "core/GlobalConsts.h"

namespace orvelin {

void StreamPosition::takeHeader(const Sequence &header)
{
    keyFrameMode = header.keyFrameMode();
    timeOffset = kNoTimeOffset;
    // Live moves on. A retry must begin where this header does, which is the one being played.
    if (isAtLive() && header.firstSequence() >= 0)
        nextSequence = header.firstSequence();
}

bool StreamPosition::takeData(const Sequence &data, int step)
{
    keyFrameMode = data.keyFrameMode();
    timeOffset = data.timeOffset();
    nextSequence = qint64(data.index()) + step;
    if (heldBackBelow && data.index() < *heldBackBelow)
        return false;
    heldBackBelow.reset();
    hasPassedData = true;
    strict = true;
    return true;
}

void StreamPosition::stepBack(int step)
{
    if (!hasPassedData)
        return;
    heldBackBelow = heldBackBelow.value_or(nextSequence);
    nextSequence = *heldBackBelow - step;
}

bool StreamPosition::isAtLive() const
{
    return nextSequence == GlobalConsts::QIV_REQ_START_SEQ_FOR_LIVE_;
}

} // namespace orvelin
