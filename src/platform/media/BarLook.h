#pragma once

#include "platform/media/PlayerConfiguration.h"

#include <QColor>
#include <QFont>

namespace orvelin {

/// The colours and measures of one control bar, in stage units.
struct BarLook
{
    QColor background;
    QColor foreground;
    QColor accent;
    /// The side of a button; every other measure is a share of it.
    int unit = 0;

    /// An invalid tint leaves the kind's own accent.
    static BarLook of(ControlBarKind kind, qreal scale, bool forTelevision, const QColor &tint);

    int share(qreal part) const { return qRound(unit * part); }
    QColor faded(int alpha) const;
    QFont font(QFont base, bool bold = false) const;
};

/// "4:05" or "1:04:05".
QString playTimeText(double seconds);

} // namespace orvelin
