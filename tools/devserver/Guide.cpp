/*
 * Gives each channel and guide day a schedule, either one that was set or one drawn from a seeded
 * random generator. `schedule()` lays the entries end to end and adds ids, offsets and ranks, and
 * `programmeAt()` searches its result. Invented days are not stored but drawn again on each call,
 * so they stay the same only while the seed and the order of the draws do.
 */
#include "devserver/Guide.h"

#include "devserver/Shows.h"
#include "platform/base/Literals.h"

#include <QRandomGenerator>

namespace orvelin::devserver {
namespace {

constexpr int kMaxRowsPerDay = 4096;
constexpr int kEpisodesPerSeason = 24;
constexpr int kRankCount = 5;
constexpr int kRowsPerRankedRow = 4;
// Longer than the part of a guide day that lies after midnight.
constexpr int kShortestLastProgramme = 30 * 60;

std::vector<Guide::Entry> inventEntries(const Channel &channel, const Recording &recording)
{
    const std::span<const Show> shows = showsOf(channel.genre);
    // A channel with an SD partner is seeded with the partner's id, so both draw the same numbers.
    // Their genres must match too, as the shows are picked by genre.
    const quint32 seed[] = {quint32(channel.sdPartner ? channel.sdPartner : channel.id),
                            quint32(recording.day.toJulianDay())};
    QRandomGenerator random(seed);

    std::vector<Guide::Entry> entries;
    std::vector<Show> pending;
    for (int left = recording.length() - recording.firstProgrammeOffset(); left > 0;) {
        // Every show has its turn before any is repeated.
        if (pending.empty())
            pending.assign(shows.begin(), shows.end());
        const auto show = pending.begin() + random.bounded(int(pending.size()));
        const QString title =
            QString::fromUtf8(show->title)
                .replace("%1"_L1, QString::number(1 + random.bounded(kEpisodesPerSeason)));
        // Keeps a show from following itself when the list has just been refilled. It stays
        // pending, and another is drawn.
        if (!entries.empty() && entries.back().description == QString::fromUtf8(show->description))
            continue;

        int duration = show->minutes * 60;
        // Takes in a remainder that is too short, or a show that is too long, so that `left` ends
        // at exactly 0. With 90 minutes left, a show of 60 keeps its length, but one of 75 would
        // leave 15 and gets all 90.
        if (left - duration < kShortestLastProgramme)
            duration = left;
        entries.push_back({title, duration, QString::fromUtf8(show->description)});
        left -= duration;
        pending.erase(show);
    }
    return entries;
}

} // namespace

std::vector<Programme> Guide::schedule(const Channel &channel, QDate day) const
{
    const Recording recording{channel.id, day};
    // Looked up by the channel's own id, so a schedule set for one channel of a pair doesn't
    // change the other's.
    const auto replaced = m_replaced.find({channel.id, day});
    const std::vector<Entry> entries =
        replaced != m_replaced.end() ? replaced->second : inventEntries(channel, recording);
    std::vector<Programme> programmes;
    int offset = recording.firstProgrammeOffset();
    for (const Entry &entry : entries) {
        const int row = int(programmes.size());
        // On the 3rd, rows 1, 5 and 9 are ranked, with ranks 2, 1 and 5.
        const bool ranked = (row + day.day()) % kRowsPerRankedRow == 0;
        // The row is added to a multiple of 4,096, so ids of different recordings don't meet while
        // a day has no more rows than that. Task 10, row 3 gives 40,963.
        programmes.push_back({.recording = recording,
                              .itemId = recording.encoderTaskId() * kMaxRowsPerDay + row,
                              .title = entry.title,
                              .description = entry.description,
                              .startOffset = offset,
                              .duration = entry.duration,
                              .rank = ranked ? 1 + row % kRankCount : 0});
        offset += entry.duration;
    }
    return programmes;
}

// A programme's end belongs to the next one. A second before the first programme or after the last
// gives nothing.
std::optional<Programme> Guide::programmeAt(const Channel &channel, QDate day, int second) const
{
    for (const Programme &programme : schedule(channel, day)) {
        if (second >= programme.startOffset && second < programme.endOffset())
            return programme;
    }
    return std::nullopt;
}

void Guide::setSchedule(int channelId, QDate day, std::vector<Entry> entries)
{
    // An empty list counts as a schedule too: the day then has no programmes, and none are
    // invented.
    m_replaced[{channelId, day}] = std::move(entries);
}

} // namespace orvelin::devserver
