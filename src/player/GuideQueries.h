#pragma once

#include "player/BookmarkRequest.h"
#include "player/PlayRequestVO.h"

#include <optional>

namespace orvelin {

/// What the player shell asks of the programme guide in use, and tells it.
class GuideQueries
{
public:
    virtual ~GuideQueries() = default;

    /// Null without a guide. Not kept beyond the call.
    virtual const PlayingItemVO *playingItem() const = 0;
    /// The programme of the playing recording that contains this second, which the guide marks as
    /// playing; beyond its last programme, that one. Nothing in a gap or without a guide.
    virtual std::optional<PlayRequestVO> indicatePlayingItem_(int second) = 0;
    /// The second of the recording at which the guide's day ends; 0 when there is none.
    virtual int getCurrEpgDuration() const = 0;
    virtual void syncPlayingItemWithEpg(int channelID) = 0;
    /// Plays the playing item anew, as choosing it in the guide would: behind the PIN where its
    /// channel is locked, and with a new request that goes the whole way of one. Nothing where no
    /// item has been chosen.
    virtual void playItemAgain() = 0;

    /// To be answered with PlayerRequests::onBookmarkSaved().
    virtual void saveBookmark(const BookmarkRequest &request) = 0;
    virtual void setEpgFocus() = 0;

    virtual bool epgTimeDeltaOn() const = 0;
    virtual void setEpgTimeDeltaOn(bool on) = 0;

    /// The shell shows where the stream stands from now on: the guide is to show its box of stream
    /// information, as far as the user's settings let it.
    virtual void setShowStreamDelay() = 0;
    /// `position` counts from the programme's start; `bufferedSeconds` is -1 when unknown.
    virtual void showStreamDelay(double position, int bufferedSeconds, const QString &server) = 0;
    /// A new programme loads, of whose stream nothing is known yet.
    virtual void clearStreamDelay() = 0;
};

} // namespace orvelin
