#pragma once

#include "platform/host/ExtensionContext.h"
#include "platform/host/PackageDownload.h"

#include <QPointer>

namespace orvelin {

class Desktop;
class RemoteCapture;

/// The native extension as a desktop has it: exit, restart, keep-screen-on, the window's placement,
/// the package download with its statuses "UPL", "UPB" and "UPS", and once "hookRemoteCapture" has
/// been called the remote control's keys as "KD" and "KU". Installing a package is left to the
/// user.
class DesktopExtension final : public ExtensionContext
{
    Q_OBJECT

public:
    DesktopExtension(Desktop &desktop, RemoteCapture &remote, const QString &dataDir);

    std::optional<Value> call(const QString &function, const ValueList &arguments) override;

private:
    Desktop &m_desktop;
    QPointer<RemoteCapture> m_remote;
    PackageDownload m_download;
    QUrl m_packageAddress;
};

} // namespace orvelin
