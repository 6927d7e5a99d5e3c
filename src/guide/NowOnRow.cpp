/*
 * Turns the service's answer into rows for programmes on air, filters them by title and works out
 * how far one has run.
 */
#include "guide/NowOnRow.h"

#include "core/funcs/Dates.h"
#include "player/PlayingItemVO.h"

#include <algorithm>

namespace orvelin {

QList<NowOnRow> NowOnRow::listFrom(const Value &answer)
{
    QList<NowOnRow> rows;
    for (const Value &record : answer.toList()) {
        if (!record.isRecord())
            continue;
        const QString start = record[PlayingItemVO::PI_START_TIME_STR].toString();
        rows.append({.epgID = record[u"EPG_ID"_s].toInt(),
                     .channelID = record[PlayingItemVO::PI_CHANNEL_ID].toInt(),
                     .start = GlobalFuncs::dateTimeStringToDate(start),
                     .title = record[u"PRG_TITLE"_s].toString(),
                     .titleOrg = record[u"PRG_TITLE_ORG"_s].toString(),
                     .duration = record[u"PRG_DURATION"_s].toInt()});
    }
    return rows;
}

QList<NowOnRow> NowOnRow::matching(QList<NowOnRow> rows, const QString &text)
{
    // The list came by value, so the caller's own stays whole. An empty text is contained in every
    // title and removes nothing.
    rows.removeIf(
        [&text](const NowOnRow &row) { return !row.title.contains(text, Qt::CaseInsensitive); });
    return rows;
}

double NowOnRow::progress(const QDateTime &now) const
{
    if (duration <= 0 || !start.isValid())
        return 0;
    // With a duration of 3600, 900 seconds after the start give 0.25. A start still ahead gives a
    // negative quotient, clamped to 0.
    return std::clamp(double(start.secsTo(now)) / duration, 0.0, 1.0);
}

} // namespace orvelin
