#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace orvelin {

struct AgentTraits;

/// How the full-screen guide writes dates and times, as patterns of QLocale::toString().
struct TimeFormats
{
    using Formatter = std::function<QString(const QDateTime &)>;

    /// For the interface language in force.
    static TimeFormats of(const AgentTraits &agent);
    /// Null for an empty pattern.
    static Formatter formatter(const QString &pattern);

    QString headerDate;
    QString headerTime;
    /// Where these two are empty, the rows use their own.
    QString rowTime{};
    QString rowDateTime{};
};

} // namespace orvelin
