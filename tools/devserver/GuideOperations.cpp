/*
 * Answers the guide's queries with lists of rows made from the schedules. The operations read the
 * clock, channels, viewing rights and limits from the shared state and change none of it. The
 * table at the end gives each its name and signature, and the arguments must have been matched
 * against that signature beforehand, since they are indexed unchecked.
 */
#include "devserver/Answers.h"
#include "devserver/Operation.h"

#include <algorithm>

namespace orvelin::devserver {
namespace {

constexpr qsizetype kMaxSearchRows = 100;

Value getChannelDateEPG(ServiceState &state, const ValueList &arguments)
{
    const Channel *channel = state.channel(arguments[0].toInt());
    const QDate today = state.today();
    // With 7 archive days the oldest is a week before today, which makes eight days in all.
    const QDate oldest = today.addDays(-state.archiveDays);
    if (!channel)
        return ValueList();

    std::vector<Programme> programmes;
    // Day 0 asks for the latest day that has programmes, going back from today. Any other number
    // is a particular day, and one outside the archive and the days ahead gives no rows, as an
    // unknown channel does.
    if (arguments[1].toInt() == 0) {
        for (QDate day = today; day >= oldest && programmes.empty(); day = day.addDays(-1))
            programmes = state.guide.schedule(*channel, day);
    } else if (const QDate day = dayOf(arguments[1].toInt());
               day >= oldest && day <= today.addDays(state.daysAhead)) {
        programmes = state.guide.schedule(*channel, day);
    }

    ValueList rows;
    // A channel the session may not watch is still listed, with its rows marked. The search leaves
    // such channels out.
    const bool watchable = state.mayWatch(arguments[2].toInt(), *channel);
    for (const Programme &programme : programmes)
        rows.append(guideRow(programme, watchable));
    return rows;
}

/// Finds what has been broadcast, newest first.
Value searchEPG(ServiceState &state, const ValueList &arguments)
{
    const QString text = arguments[1].toString();
    // The title is always searched, the description only if the third argument is not 0.
    const auto matches = [&](const Programme &programme) {
        return programme.title.contains(text, Qt::CaseInsensitive)
               || (arguments[2].toBool()
                   && programme.description.contains(text, Qt::CaseInsensitive));
    };

    const QDateTime now = state.now();
    ValueList rows;
    // The limit is checked between days, so a day that has been started is searched on all
    // channels. With 90 rows after one day and 60 from the next, all 150 are sorted before the
    // list is cut to 100.
    for (int age = 0; age <= state.archiveDays && rows.size() < kMaxSearchRows; ++age) {
        const QDate day = state.today().addDays(-age);
        for (const Channel &channel : state.channels) {
            if (!state.mayWatch(arguments[0].toInt(), channel))
                continue;
            for (const Programme &programme : state.guide.schedule(channel, day)) {
                // Today's schedule includes what is still to come. The programme now running has
                // started and is found.
                if (matches(programme) && programme.start() <= now)
                    rows.append(guideRow(programme, true));
            }
        }
    }
    // Times are compared as text, so `TIME_STR` must sort in order of time. The id is negated
    // because the order is descending: at equal times channel 3 comes before channel 7.
    std::sort(rows.begin(), rows.end(), [](const Value &a, const Value &b) {
        const auto key = [](const Value &row) {
            return std::pair(row["TIME_STR"].toString(), -row["CHANNEL_ID"].toInt());
        };
        return key(a) > key(b);
    });
    return rows.mid(0, kMaxSearchRows);
}

Value getNowOn(ServiceState &state, const ValueList &arguments)
{
    ValueList rows;
    for (const Channel &channel : state.channels) {
        if (!state.mayWatch(arguments[0].toInt(), channel))
            continue;
        // A channel with nothing on gets no row, so there may be fewer rows than channels.
        if (const auto programme = state.nowOn(channel.id)) {
            rows.append(ValueRecord{
                {"EPG_ID", programme->itemId},
                {"CHANNEL_ID", channel.id},
                {"TIME_STR", timeText(programme->start())},
                {"PRG_TITLE", programme->title},
                {"PRG_TITLE_ORG", programme->title},
                {"PRG_DURATION", programme->duration},
            });
        }
    }
    return rows;
}

// Each signature letter stands for one argument, in order. The search's flag is passed as a number
// and read as true or false.
constexpr Operation kOperations[] = {
    {"getChannelDateEPG", "III", getChannelDateEPG},
    {"searchEPG", "ISI", searchEPG},
    {"getNowOn", "II", getNowOn},
};

} // namespace

std::span<const Operation> guideOperations()
{
    return kOperations;
}

} // namespace orvelin::devserver
