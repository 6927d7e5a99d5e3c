#pragma once

#include <QDateTime>

namespace orvelin {

/// The days that the web guide offers: the archive's, today and tomorrow.
struct DayRange
{
    static DayRange ofArchive(const QDateTime &serverTime, int daysForEPG);

    QDate first() const { return start.date(); }
    QDate last() const { return first().addDays(dayCount - 1); }
    bool contains(QDate day) const { return day.isValid() && day >= first() && day <= last(); }
    /// The next or the previous day; past either end lies the other.
    QDate step(QDate from, bool back) const;
    /// The nearest day of the range.
    QDate bounded(QDate day) const { return qBound(first(), day, last()); }

    /// The first day, at the servers' time of day.
    QDateTime start{};
    int dayCount = 0;
};

} // namespace orvelin
