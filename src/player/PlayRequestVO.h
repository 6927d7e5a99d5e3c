#pragma once

#include "player/PlayingItemVO.h"

namespace orvelin {

/// What to play and from where. It holds its own copy of the item.
struct PlayRequestVO
{
    explicit PlayRequestVO(const PlayingItemVO &item);

    // Each of these writes its own bits of `miscPars` and leaves the others.
    void setClickType_(quint32 clickType);
    void setLangNdx(int audioLanguageIndex);
    void setOtherFlags(bool newerRuntime, bool jumpedBack, int fastPlayMode);

    /// The second of the recording at which the next load begins, unless it is live.
    int requestedSecond() const;
    /// The same, or the number that asks the servers for the live position.
    int startSecond() const;
    /// Whether both are of one programme of one recording, wherever they begin in it.
    bool isSameProgramme(const PlayRequestVO &other) const
    {
        return plItem.baseFileName == other.plItem.baseFileName
               && itemStartPos == other.itemStartPos;
    }
    /// The second of the recording at which the stream's clock reads zero.
    double clockZero() const { return plItem.baseStartPos + trackBarItemStartTimeOffset_; }

    PlayingItemVO plItem;
    int itemStartPos;
    int itemDuration;
    /// The end of the programme; the timeline puts it off while the guide knows of no successor.
    int nextItemStartPos;
    /// Seconds into the programme at which the next load begins.
    double itemStartTimeOffset;
    /// Seconds into the programme at which the stream's clock reads zero.
    double trackBarItemStartTimeOffset_ = 0;
    bool requestLive;
    /// Travels with every request to the stream servers; GlobalConsts describes its bits.
    quint32 miscPars = 0;
};

} // namespace orvelin
