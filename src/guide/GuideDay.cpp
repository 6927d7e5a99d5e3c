/*
 * Turns a service answer into a day of rows and finds programmes in it by time, by place in the
 * recording or by item id. Start times that a clock change makes ambiguous are settled while the
 * day is built, and latestAt() relies on that when it compares starts. The lookups leave the day
 * unchanged.
 */
#include "guide/GuideDay.h"

#include <algorithm>
#include <limits>

namespace orvelin {

namespace {

// All in seconds.
constexpr int kLongestPauseToRunOver = 3;
constexpr int kLongestPauseToStayLive = 5;
constexpr int kLiveAfterEnd = 60;
constexpr int kClockChange = 3600;

/// When the clocks go back, one hour's times occur twice. The recording tells which is meant.
void placeInRepeatedHour(GuideRow &row, const GuideRow &previous)
{
    if (row.fileName != previous.fileName || !row.start.isValid() || !previous.start.isValid())
        return;
    // Offsets in a recording count true seconds. If the previous row starts at 02:40 and this one
    // at 02:10, but 1800 seconds later in the same file, the error is -1800 - 1800 = -3600, so the
    // start moves an hour forward.
    const qint64 recorded = qint64(row.startOffset) - previous.startOffset;
    const qint64 error = previous.start.secsTo(row.start) - recorded;
    if (qAbs(error) < kClockChange / 2)
        return;
    const QDateTime twin = row.start.addSecs(error > 0 ? -kClockChange : kClockChange);
    // An hour's shift keeps the wall-clock time only inside the repeated hour. Elsewhere the twin
    // reads differently and the row keeps its start.
    if (twin.time() == row.start.time())
        row.start = twin;
}

/// The seconds that the clocks lose between the two instants.
int clockSetBack(const QDateTime &from, const QDateTime &to)
{
    return from.offsetFromUtc() - to.offsetFromUtc();
}

template <typename Test>
const GuideRow *findRow(const QList<GuideRow> &rows, Test test)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(), test);
    return found == rows.cend() ? nullptr : &*found;
}

} // namespace

GuideDay GuideDay::fromAnswer(int channelID, int askedDateInt, const Value &answer)
{
    GuideDay day{channelID, askedDateInt, GuideRow::listFrom(answer)};
    if (!day.rows.isEmpty() && day.rows.first().dateInt > 0)
        day.dateInt = day.rows.first().dateInt;
    // Ascending order matters: each row is compared with a predecessor that has already been
    // placed.
    for (qsizetype i = 0; i < day.rows.size(); ++i) {
        day.rows[i].channelID = channelID;
        if (i > 0)
            placeInRepeatedHour(day.rows[i], day.rows[i - 1]);
    }
    return day;
}

const GuideRow *GuideDay::programmeAt(const QString &fileName, int offset) const
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GuideRow &row = rows[i];
        const GuideRow *next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        if (row.fileName != fileName || offset < row.startOffset
            || (next && next->startOffset <= offset)) {
            continue;
        }
        // After an end at 1800, a next start at 1803 still plays through, while one at 1804 counts
        // as a pause.
        const bool pause = next && row.endOffset() + kLongestPauseToRunOver < next->startOffset;
        return pause ? nullptr : &row;
    }
    return nullptr;
}

const GuideRow *GuideDay::getItemFromEpgByStartTime(const QString &timeStr) const
{
    return findRow(rows, [&](const GuideRow &row) { return row.timeStr == timeStr; });
}

bool GuideDay::holds(const GuideRow &wanted) const
{
    return findRow(rows, [&](const GuideRow &row) {
        return row.fileName == wanted.fileName && row.startOffset == wanted.startOffset;
    });
}

int GuideDay::indexOfItem(int itemID) const
{
    const GuideRow *row = findRow(rows, [=](const GuideRow &row) { return row.itemID == itemID; });
    return row ? int(row - rows.constData()) : -1;
}

int GuideDay::endOffset() const
{
    constexpr qint64 kMax = std::numeric_limits<int>::max();
    return rows.isEmpty() ? 0 : int(std::clamp<qint64>(rows.last().endOffset(), 0, kMax));
}

std::optional<GuideDay::OnAir> GuideDay::latestAt(const QDateTime &reference, bool delayed) const
{
    const auto row = std::find_if(rows.crbegin(), rows.crend(),
                                  [&](const GuideRow &row) { return row.hasStarted(reference); });
    if (row == rows.crend())
        return std::nullopt;

    // The iterator runs backwards, so std::prev() gives the programme that follows in broadcast
    // order.
    const GuideRow *next = row == rows.crbegin() ? nullptr : &*std::prev(row);
    const bool followed = next && next->start.isValid();
    const qint64 untilNext = followed ? row->start.secsTo(next->start) : 0;

    // Across a change of the clocks the service counts a programme's length by the wall clock,
    // unless the next one's start shows that it is in true seconds.
    const bool trueLength = followed && qAbs(untilNext - row->duration) <= kLongestPauseToStayLive;
    qint64 elapsed = row->start.msecsTo(reference) / 1000;
    bool pause = !followed;
    if (!trueLength) {
        // A programme of 10800 wall-clock seconds across a clock set back truly lasts 14400.
        // Elapsed time loses that hour to match duration; below, length gains it to match
        // untilNext.
        elapsed -= clockSetBack(row->start, reference);
        if (followed) {
            const qint64 length = qint64(row->duration) + clockSetBack(row->start, next->start);
            pause = length + kLongestPauseToStayLive < untilNext;
        }
    }

    // Before a pause, or without a known successor, a programme of 1800 seconds counts as live
    // until 1860 have elapsed.
    OnAir onAir{*row, !delayed && (!pause || elapsed < qint64(row->duration) + kLiveAfterEnd)};
    onAir.row.bmOffset = delayed ? double(std::max<qint64>(elapsed, 0)) : 0;
    return onAir;
}

} // namespace orvelin
