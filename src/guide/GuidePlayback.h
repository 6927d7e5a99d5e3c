#pragma once

#include "guide/ControlEPG.h"
#include "player/ChannelQueries.h"

namespace orvelin {

/// The ways from a choice to a filled playing item. Those that need a day ask ControlEPG for it, so
/// the guide shows that day before it plays; a later request for a day takes their place.
class GuidePlayback final : public QObject
{
    Q_OBJECT

public:
    GuidePlayback(const GuideContext &context, ControlEPG &data);

    /// Stops the player and plays the row under its own channel.
    void play(const GuideRow &row, bool live = false);
    /// The same without stopping the player and without channelNeeded().
    void playBookmark(const GuideRow &row, bool live = false);
    /// A search hit, a bookmark or a history row: plays it if its day holds it. The caller has
    /// checked that the channel is active.
    void playAfterLoad(const GuideRow &row);
    /// What the channel has on air, or had last. With negative minutes, what it had that long ago.
    void playLastAvailableItem(int channelID, int deltaMins);
    /// See Guide::flipPlayingItemChannel().
    std::optional<ChannelQueries::Partners> flipPlayingItemChannel(double offset);

    /// The minutes by which live television is delayed to match the viewer's time zone.
    int liveDelayMins() const;

signals:
    /// The guide is to make this the selected channel: a row of it is about to play.
    void channelNeeded(int channelID);
    /// The guide is to select this channel and day, which are about to be loaded for a play.
    void dayNeeded(int channelID, int dateInt);
    /// A flip has found the partner not active.
    void partnerRefused();
    /// The playing item is filled.
    void playItem();

private:
    struct Walk
    {
        bool played = false;
        /// The day, not cached, at which it stopped.
        QDate missing{};
    };

    QDateTime reference(int deltaMins) const;
    Walk walkCachedDays(int channelID, int deltaMins, QDate from);
    void walkOn(int channelID, int deltaMins, QDate from, int fetchesLeft);

    const GuideContext m_context;
    ControlEPG &m_data;
};

} // namespace orvelin
