#pragma once

#include "platform/base/Configuration.h"

#include <QSize>
#include <QString>

#include <optional>

namespace orvelin {

/// What the runtime reports about itself and the machine.
struct Capabilities
{
    /// An operating-system code, a blank and four numbers: "LNX 32,0,0,0".
    QString version;
    QString manufacturer;
    /// The runtime's product name.
    QString runtimeName;
    QString os;
    /// In physical pixels.
    QSize screenResolution;
    int screenDpi = 0;
    bool hasCamera = false;
    bool isDebugger = false;
    bool hasInteractiveFullScreen = true;

    /// `screen` is the screen in physical pixels, or the window that counts as it.
    static Capabilities detect(const Configuration::Runtime &runtime, QSize screen);

    /// All of the above as key=value pairs joined by "&", as the service gets them at a login.
    QString serverString() const;

    /// The memory that programs can still have, in bytes, if the system tells.
    static std::optional<qint64> freeMemory();
};

} // namespace orvelin
