#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace orvelin::devserver {

/// One channel's broadcast of one guide day, addressed in seconds from its start.
///
/// A stream request names a recording but no channel, so a recording starts as many seconds after
/// midnight as its channel's id: "122626-000007.flv" is channel 7 on 26 December 2026.
struct Recording
{
    /// Guide days turn this long after midnight, so each day's last programme runs across it.
    static constexpr std::chrono::seconds kDayTurn = std::chrono::minutes(20);

    int channelId = 0;
    QDate day;

    /// The recording that is on air at `time`.
    static Recording at(int channelId, const QDateTime &time);
    /// From the two halves of a file name: "MMDDYY" and the number HHMMSS.
    static std::optional<Recording> fromName(const QString &dayPart, qint64 timePart);

    QString fileName() const;
    QDateTime start() const;
    /// The second at which the day's first programme begins.
    int firstProgrammeOffset() const;
    /// The second at which the next day's first programme begins, and this recording ends.
    int length() const;
    /// How many whole seconds have been broadcast by `time`.
    int recordedBy(const QDateTime &time) const;
    int encoderTaskId() const;

    friend bool operator==(const Recording &, const Recording &) = default;
};

} // namespace orvelin::devserver
