/*
 * Converts between a channel's guide day, its file name and seconds within the recording.
 * Everything is counted from start(), which lies the channel's id in seconds after midnight, so
 * the offsets differ from channel to channel.
 */
#include "devserver/Recording.h"

#include "devserver/Channel.h"
#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin::devserver {

Recording Recording::at(int channelId, const QDateTime &time)
{
    // At 00:10 the recording of the previous date is still on air.
    return {channelId, time.addSecs(-kDayTurn.count()).date()};
}

std::optional<Recording> Recording::fromName(const QString &dayPart, qint64 timePart)
{
    const QDate day(2000 + dayPart.mid(4).toInt(), dayPart.left(2).toInt(),
                    dayPart.mid(2, 2).toInt());
    // Reads HHMM as minutes: 107, from "000107", is 1 * 60 + 7 = channel 67.
    const qint64 channelId = timePart / 100 * 60 + timePart % 100;
    if (!day.isValid() || timePart % 100 >= 60 || channelId < 1 || channelId > Channel::kMaxId)
        return std::nullopt;
    return Recording{int(channelId), day};
}

QString Recording::fileName() const
{
    return u"%1-%2.flv"_s.arg(day.toString(u"MMddyy"),
                              QTime(0, 0).addSecs(channelId).toString(u"HHmmss"));
}

QDateTime Recording::start() const
{
    return day.startOfDay().addSecs(channelId);
}

int Recording::firstProgrammeOffset() const
{
    return int(kDayTurn.count()) - channelId;
}

int Recording::length() const
{
    // Measured between real midnights, so a day with a clock change gets its true length.
    return int(start().secsTo(day.addDays(1).startOfDay()) + kDayTurn.count());
}

int Recording::recordedBy(const QDateTime &time) const
{
    return int(std::clamp<qint64>(start().msecsTo(time) / 1000, 0, length()));
}

int Recording::encoderTaskId() const
{
    // Few enough days that the guide can append a row number and stay within 31 bits.
    constexpr int kDistinctDays = 1024;
    // The factor keeps channels of one day apart; ids repeat after 1024 days.
    return int(day.toJulianDay() % kDistinctDays) * (Channel::kMaxId + 1) + channelId;
}

} // namespace orvelin::devserver
