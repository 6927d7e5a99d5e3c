#pragma once

#include "guide/GuideRow.h"

#include <optional>

namespace orvelin {

/// The programmes of one channel and day, in broadcast order. It is cheap to copy. The pointers
/// that its searches return are null for no match, and last as long as the day.
struct GuideDay
{
    /// How to join a channel at some instant.
    struct OnAir
    {
        /// A copy, whose `bmOffset` says where to begin.
        GuideRow row;
        bool live = false;
    };

    /// The day is the one that the rows name; without rows, the one that was asked for.
    static GuideDay fromAnswer(int channelID, int askedDateInt, const Value &answer);

    /// The programme at this second of the recording; the last one for any later second. None when
    /// a pause follows it, since playback could not run on.
    const GuideRow *programmeAt(const QString &fileName, int offset) const;
    const GuideRow *getItemFromEpgByStartTime(const QString &timeStr) const;
    /// Whether the day has the programme at that row's place in its recording.
    bool holds(const GuideRow &row) const;
    /// -1 for none.
    int indexOfItem(int itemID) const;
    /// The second of the recording at which the last programme ends; 0 without rows.
    int endOffset() const;

    /// The last programme that has begun by `reference`. It is joined live while it runs, or, when
    /// `delayed`, at the point that it had reached by then.
    std::optional<OnAir> latestAt(const QDateTime &reference, bool delayed) const;

    int channelID = 0;
    int dateInt = 0;
    QList<GuideRow> rows{};
};

} // namespace orvelin
