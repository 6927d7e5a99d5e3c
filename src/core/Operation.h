#pragma once

#include "platform/base/Configuration.h"

#include <QLatin1StringView>

namespace orvelin {

/// One remote operation. It compares equal to its name, as the events carry it.
struct Operation
{
    enum class Kind { Read, Write };

    QLatin1StringView name;
    /// The setting that names its service on the gateway.
    QString Configuration::Service::*service;
    Kind kind;

    bool operator==(const QString &sourceName) const { return sourceName == name; }
};

} // namespace orvelin
