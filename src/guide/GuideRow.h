#pragma once

#include "platform/base/Value.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace orvelin {

/// One programme: a row of a guide day, a search hit, a bookmark or an entry of the resume list.
struct GuideRow
{
    static GuideRow from(const Value &record);
    static QList<GuideRow> listFrom(const Value &answer);
    /// As PlayingItemVO::init() reads it.
    Value toRecord() const;

    /// A row without a readable start never has.
    bool hasStarted(const QDateTime &now) const { return start.isValid() && start <= now; }
    /// The second of the recording at which the programme ends.
    qint64 endOffset() const { return qint64(startOffset) + duration; }

    bool operator==(const GuideRow &) const = default;

    /// Always the row's own channel, under which it is played and its lock is checked.
    int channelID = 0;
    int itemID = 0;
    /// The guide day as YYYYMMDD.
    int dateInt = 0;
    QString title;
    QString description;
    /// The recording, and the second of it at which the programme starts.
    QString fileName;
    int startOffset = 0;
    /// Seconds.
    int duration = 0;
    /// The broadcast start as the service writes it, and as an instant, which may be invalid.
    QString timeStr;
    QDateTime start;
    int encoderTaskID = 0;
    /// "1" to "5" rank the programme; see rank().
    QString iconNdx;
    /// The user may watch the row's channel.
    bool active = false;
    /// The channel's name, on history rows.
    QString tvCode;

    /// Seconds into the programme at which to begin.
    double bmOffset = 0;
    bool skipContinueCheck = false;

    /// Nothing until the service has confirmed a bookmark.
    std::optional<int> bookmarkID;
    QString bmGuid;
    /// Who sent the bookmark.
    QString refUserEmail;

    /// What a row of the resume list was watched with; 0 leaves the player's choice.
    int audLangNdx = 0;
    int scaleNdx = 0;

    /// 1 to 5, or 0 for none.
    int rank() const;
};

} // namespace orvelin
