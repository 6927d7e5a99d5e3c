/*
 * Builds the records and the date formats that answers have in common. Writes are answered by
 * accepted() or refused(), which fill the same three fields, so a reader can look at ERR_NUM in
 * either case. guideRow() flattens a programme and its recording into one row.
 */
#include "devserver/Answers.h"

namespace orvelin::devserver {

QString timeText(const QDateTime &time)
{
    return time.toString(u"yyyy-MM-dd HH:mm:ss");
}

int dayNumber(QDate day)
{
    return day.year() * 10000 + day.month() * 100 + day.day();
}

// Reverses dayNumber() by splitting off two digits at a time. A number that is no real day, such
// as 0, gives an invalid QDate.
QDate dayOf(int number)
{
    return {number / 10000, number / 100 % 100, number % 100};
}

ValueRecord accepted(int resultId)
{
    return {{"RESULT_ID", resultId}, {"ERR_NUM", 0}, {"ERR_MSG", ""}};
}

ValueRecord refused(int errorNumber, const QString &message)
{
    return {{"RESULT_ID", -1}, {"ERR_NUM", errorNumber}, {"ERR_MSG", message}};
}

ValueRecord outcome(int id, const QString &message)
{
    return {{"ID", id}, {"MSG", message}};
}

// A rank of 0 is sent as an empty text instead of "0", and watchable as 1 or 0.
ValueRecord guideRow(const Programme &programme, bool watchable)
{
    const Recording &recording = programme.recording;
    return {
        {"CHANNEL_ID", recording.channelId},
        {"ITEM_ID", programme.itemId},
        {"EPG_DATE_INT", dayNumber(recording.day)},
        {"TITLE", programme.title},
        {"DESCRIPTION", programme.description},
        {"FILE_NAME", recording.fileName()},
        {"START_OFFSET", programme.startOffset},
        {"DURATION", programme.duration},
        {"TIME_STR", timeText(programme.start())},
        {"ENCODER_TASK_ID", recording.encoderTaskId()},
        {"ICON_NDX", programme.rank ? QString::number(programme.rank) : QString()},
        {"ACTIVE", int(watchable)},
    };
}

} // namespace orvelin::devserver
