#pragma once

#include "platform/base/Value.h"

#include <QObject>

#include <optional>

namespace orvelin {

/// One conversation with the device's native extension.
class ExtensionContext : public QObject
{
    Q_OBJECT

public:
    /// The function's answer, or nothing if the extension has no such function.
    virtual std::optional<Value> call(const QString &function, const ValueList &arguments) = 0;

signals:
    /// Never raised from inside a call.
    void status(const QString &level, const QString &code);
};

} // namespace orvelin
