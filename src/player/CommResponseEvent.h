#pragma once

#include <QString>

namespace orvelin {

/// The reply to a command, or the news that none will come.
struct CommResponseEvent
{
    enum class Cause { Data, Close, Error };

    QString request;
    /// Empty on a failure.
    QString response;
    Cause event = Cause::Data;

    bool operator==(const CommResponseEvent &) const = default;
};

} // namespace orvelin
