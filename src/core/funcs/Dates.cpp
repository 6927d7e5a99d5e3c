/*
 * Converts between the service's time texts, QDateTime, day numbers and texts for display. Both
 * readers of service texts rely on parseServerTime(), and the duration texts differ in how they
 * lay out the parts from splitDuration(). Malformed input gives an invalid date or 0, not an
 * error.
 */
#include "core/funcs/Dates.h"

#include "core/GlobalConsts.h"
#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QRegularExpression>

namespace orvelin::GlobalFuncs {

namespace {

struct ServerTime
{
    QDate date;
    QTime time;

    bool isValid() const { return date.isValid() && time.isValid(); }
};

ServerTime parseServerTime(const QString &text)
{
    // Leading spaces, single digits and a tail after the seconds are accepted: "2024-3-1
    // 9:05:00.0" is 1 March, 9:05. Ranges are left to QDate and QTime, so month 13 matches here
    // but fails isValid().
    static const QRegularExpression pattern(
        uR"(^\s*(\d+)-(\d+)-(\d+) +(\d+):(\d+):(\d+)(?:[. ].*)?$)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const auto piece = [&match](int index) { return match.capturedView(index).toInt(); };
    return {QDate(piece(1), piece(2), piece(3)), QTime(piece(4), piece(5), piece(6))};
}

int secondsOfDay(QTime time)
{
    return time.msecsSinceStartOfDay() / 1000;
}

struct Duration
{
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

Duration splitDuration(double seconds)
{
    // Infinity and NaN count as 0, and the bound keeps the cast within qint64. The fraction is cut
    // off: 3725.9 gives 1 hour, 2 minutes and 5 seconds.
    const qint64 whole = qIsFinite(seconds) ? qint64(qBound(-1e15, seconds, 1e15)) : 0;
    return {whole / 3600, whole % 3600 / 60, whole % 60};
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

QDateTime dateTimeStringToDate(const QString &text)
{
    const ServerTime parsed = parseServerTime(text);
    if (!parsed.isValid())
        return {};
    // If 02:30 is invalid because the clocks jump from 2 to 3, counting two and a half hours from
    // midnight gives 03:30.
    const QDateTime local(parsed.date, parsed.time);
    // The broadcaster's clocks need not skip the hour that ours skip in spring.
    return local.isValid() ? local : parsed.date.startOfDay().addSecs(secondsOfDay(parsed.time));
}

int dateTimeStringToDayTimeSeconds_(const QString &reference, const QString &text)
{
    const ServerTime parsed = parseServerTime(text);
    if (!parsed.isValid())
        return 0;
    const QDate referenceDay = parseServerTime(reference).date;
    // Only the days of the month are compared: from the 31st to the 1st adds one day, and so does
    // an earlier day. A malformed reference adds nothing.
    const bool otherDay = referenceDay.isValid() && referenceDay.day() != parsed.date.day();
    return secondsOfDay(parsed.time) + (otherDay ? int(GlobalConsts::SECS_PER_DAY) : 0);
}

// 5 March 2024 gives 20240000 + 300 + 5 = 20240305. Holding the year to four digits keeps the
// result within an int.
int dateToInt(QDate date)
{
    // A day count from the service can put a date millions of years away.
    return std::clamp(date.year(), 0, 9999) * 10000 + date.month() * 100 + date.day();
}

int dateToInt(const QDateTime &date)
{
    return dateToInt(date.toLocalTime().date());
}

QDateTime intToDate(int dayNumber)
{
    // 20240305 splits into 2024, 3 and 5. 0 gives an invalid date, which matches what dateToInt()
    // returns for one.
    return QDate(dayNumber / 10000, dayNumber / 100 % 100, dayNumber % 100).startOfDay();
}

QDateTime &incDateByDays(QDateTime &date, int days)
{
    date = date.addDays(days);
    return date;
}

int minutesOfDay(const QDateTime &date)
{
    // Seconds are dropped: 09:05:59 gives 545.
    return secondsOfDay(date.toLocalTime().time()) / 60;
}

QString secsToHoursMins(int seconds)
{
    const Duration duration = splitDuration(seconds);
    return u"%1h : %2m"_s.arg(duration.hours).arg(duration.minutes);
}

QString formatSecondsToTimeString(double seconds)
{
    const Duration duration = splitDuration(seconds);
    if (duration.hours != 0)
        return u"%1:%2:%3"_s.arg(duration.hours).arg(duration.minutes).arg(duration.seconds);
    if (duration.minutes != 0)
        return u"%1:%2"_s.arg(duration.minutes).arg(duration.seconds);
    return QString::number(duration.seconds);
}

QString convertSToMMSS(double seconds)
{
    const Duration duration = splitDuration(seconds);
    // Three spaces take the place of two digits and a colon, so texts with and without hours have
    // the same length up to 99 hours.
    const QString hours = duration.hours > 0 ? QString(twoDigits(duration.hours) + u':') : u"   "_s;
    return hours + twoDigits(duration.minutes) + u':' + twoDigits(duration.seconds);
}

QString getTimeForLog()
{
    return Clock::now().toString(u"HH:mm:ss.zzz");
}

} // namespace orvelin::GlobalFuncs
