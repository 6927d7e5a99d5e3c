#pragma once

#include "platform/host/ExtensionContext.h"
#include "platform/host/PackageDownload.h"

namespace orvelin {

class Desktop;

/// The native extension as a desktop has it: exit, restart, keep-screen-on, the window's placement
/// and the package download with its statuses "UPL", "UPB" and "UPS". Remote-control keys arrive
/// as ordinary keys here, and installing a package is left to the user.
class DesktopExtension final : public ExtensionContext
{
    Q_OBJECT

public:
    DesktopExtension(Desktop &desktop, const QString &dataDir);

    std::optional<Value> call(const QString &function, const ValueList &arguments) override;

private:
    Desktop &m_desktop;
    PackageDownload m_download;
    QUrl m_packageAddress;
};

} // namespace orvelin
