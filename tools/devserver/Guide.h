#pragma once

#include "devserver/Channel.h"
#include "devserver/Recording.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace orvelin::devserver {

struct Programme
{
    Recording recording;
    int itemId = 0;
    QString title;
    QString description;
    int startOffset = 0; ///< Second of the recording.
    int duration = 0;    ///< Seconds.
    int rank = 0;        ///< 1 to 5, or 0 for none.

    QDateTime start() const { return recording.start().addSecs(startOffset); }
    int endOffset() const { return startOffset + duration; }
};

/// Makes up the schedules. The same channel and day always get the same one, and the two channels
/// of an SD/HD pair share theirs.
class Guide final
{
public:
    struct Entry
    {
        QString title;
        int duration = 0; ///< Seconds.
        QString description = {};
    };

    /// The programmes of a guide day, back to back.
    std::vector<Programme> schedule(const Channel &channel, QDate day) const;
    std::optional<Programme> programmeAt(const Channel &channel, QDate day, int second) const;

    /// Replaces a day's schedule by up to 4,096 entries, the first of which starts with the day.
    void setSchedule(int channelId, QDate day, std::vector<Entry> entries);

private:
    std::map<std::pair<int, QDate>, std::vector<Entry>> m_replaced;
};

} // namespace orvelin::devserver
