#pragma once

#include <QDateTime>
#include <QString>

/// Dates and durations. Everything is read and written in the device's local time; a "day number"
/// is the integer YYYYMMDD.
namespace orvelin::GlobalFuncs {

/// Reads the service's "YYYY-MM-DD HH:MM:SS". A malformed text gives an invalid date.
QDateTime dateTimeStringToDate(const QString &text);

/// Seconds from midnight to `text`, and a day more when it falls on another day of the month than
/// `reference`, so that a programme after midnight still sorts last. 0 for a malformed `text`.
int dateTimeStringToDayTimeSeconds_(const QString &reference, const QString &text);

/// 0 for an invalid date.
int dateToInt(QDate date);
int dateToInt(const QDateTime &date);

/// The start of the day; invalid when the number names no day.
QDateTime intToDate(int dayNumber);

/// Moves `date` by calendar days, keeping its time of day, and returns it.
QDateTime &incDateByDays(QDateTime &date, int days);

int minutesOfDay(const QDateTime &date);

/// "1h : 30m"
QString secsToHoursMins(int seconds);
/// "1:0:5", "1:5" or "5"
QString formatSecondsToTimeString(double seconds);
/// "01:00:05", or "   01:05" under an hour
QString convertSToMMSS(double seconds);
/// "09:05:03.042"
QString getTimeForLog();

} // namespace orvelin::GlobalFuncs
