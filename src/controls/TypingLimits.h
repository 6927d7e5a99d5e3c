#pragma once

#include <QRegularExpression>

namespace orvelin {

/// What may be typed or pasted into a field. Text that is already there, because the program or an
/// on-screen keyboard put it there, may break the limits; an edit is refused only if it adds to
/// that.
struct TypingLimits
{
    /// 0 for no limit.
    int maxChars = 0;
    /// The inside of a character class, such as "0-9"; empty for any character.
    QString allowed;

    bool permit(const QString &before, const QString &after) const
    {
        if (maxChars > 0 && after.size() > qMax<qsizetype>(maxChars, before.size()))
            return false;
        if (allowed.isEmpty())
            return true;
        const QRegularExpression foreign(QStringLiteral("[^%1]").arg(allowed));
        return after.count(foreign) <= before.count(foreign);
    }
};

} // namespace orvelin
