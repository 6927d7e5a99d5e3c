#include "guide_web/days/DayRange.h"

namespace orvelin {

namespace {

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

} // namespace

DayRange DayRange::ofArchive(const QDateTime &serverTime, int daysForEPG)
{
    const int archiveDays = qMax(0, daysForEPG);
    QDateTime start = serverTime.addSecs(-archiveDays * kDay);

    // A change of daylight-saving time within the range must not shift the time of day.
    const int change = serverTime.addSecs(2 * kDay).offsetFromUtc() - start.offsetFromUtc();
    if (change != 0)
        start = start.addSecs(change > 0 ? kHour : -kHour);
    return {start, archiveDays + 2};
}

QDate DayRange::step(QDate from, bool back) const
{
    const QDate neighbour = from.addDays(back ? -1 : 1);
    if (contains(neighbour))
        return neighbour;
    return back ? last() : first();
}

} // namespace orvelin
