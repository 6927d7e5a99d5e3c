#pragma once

#include "core/JexCanvas.h"
#include "player/BookmarkRequest.h"
#include "player/ChannelQueries.h"
#include "player/PlayRequestVO.h"

#include <optional>

namespace orvelin {

/// A programme guide as the main controller sees it, whichever layout is in force. It is a pop-up
/// that lives for the rest of the run and is only shown and hidden. It owns the playing item.
class Guide : public JexCanvas
{
    Q_OBJECT

public:
    /// Its `itemID` is -1 while nothing has been chosen.
    virtual const PlayingItemVO &playingItem() const = 0;
    virtual void clearPlayingItem() = 0;
    /// The `MISCPARS_CLICKTYPE_` for the request that answers the last playItem().
    virtual quint32 getClickType() const = 0;

    /// Makes the programme at this second of the playing recording the playing item. Nothing when
    /// there is none, or when a pause follows it.
    virtual std::optional<PlayRequestVO> indicatePlayingItem(int offset) = 0;
    /// The second of the recording at which the playing item's day ends; 0 when that is not known.
    virtual int getCurrEpgDuration() const = 0;
    /// Goes on with the playing programme on its channel's partner, `offset` seconds into it.
    /// Answers with the partners of the channel that was playing, or nothing when it stays.
    virtual std::optional<ChannelQueries::Partners> flipPlayingItemChannel(double offset) = 0;
    /// How many picture qualities the playing item has.
    virtual int getSdModeCount() const = 0;

    /// The player shell is told the link once the service has answered.
    virtual void saveBookmark(const BookmarkRequest &request) = 0;
    virtual void playBookmarkByGUID(const QString &guid) = 0;
    /// The newest entry of the resume list, without the question whether to continue.
    virtual void playLastUnfinishedItem() = 0;

    // Each of these goes to one area. The controller shows the guide first.
    virtual void showNowOn() = 0;
    virtual void showLastViewedItems() = 0;
    virtual void bookmarksTab() = 0;
    virtual void commonSearchTab() = 0;
    virtual void searchForCurrItem() = 0;
    /// Gives the focus back to the guide's list, after a window above it has closed.
    virtual void restoreFocus() = 0;

    /// Once a second while the guide is visible, after the servers' clock has been refreshed.
    virtual void updateTime() = 0;
    virtual bool epgTimeDeltaOn() const = 0;
    /// Reads the shift's minutes and label from the player settings.
    virtual void setEpgTimeDeltaOn(bool on) = 0;
    virtual void languageChange() = 0;

    /// `position` counts from the programme's start; `sequences` is -1 when unknown.
    virtual void showStreamDelay(double position, int sequences, const QString &prefix) = 0;
    /// Nothing is known of the stream that loads.
    virtual void clearStreamDelay() = 0;
    virtual void setStreamInfoVisible(bool visible) = 0;
    /// Pins the stream to its next server, or releases it.
    virtual void laBufferSeqs_clickHandler() = 0;

signals:
    /// The playing item has been filled and the player stopped. The controller checks the lock of
    /// the item's channel and makes the request.
    void playItem();
    /// A day has been shown. Start-up waits for the first of these.
    void epgInitializedEvent();
};

} // namespace orvelin
