#pragma once

#include "platform/base/Value.h"

#include <QDateTime>
#include <QString>

namespace orvelin {

/// A programme that is on air.
struct NowOnRow
{
    static QList<NowOnRow> listFrom(const Value &answer);
    /// The rows whose `title` contains the text, in any case.
    static QList<NowOnRow> matching(QList<NowOnRow> rows, const QString &text);

    bool hasStarted(const QDateTime &now) const { return start.isValid() && start <= now; }
    /// The part that has run, from 0 to 1; 0 when its start or length is not known.
    double progress(const QDateTime &now) const;

    /// The programme's item id.
    int epgID = 0;
    int channelID = 0;
    /// Invalid when the service's text is malformed.
    QDateTime start;
    /// The title that is searched, and the one that is shown.
    QString title;
    QString titleOrg;
    /// Seconds.
    int duration = 0;
};

} // namespace orvelin
