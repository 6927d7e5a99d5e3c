/*
 * Answers each request for an extension with a new one of its own, all of them sharing one remote
 * capture.
 */
#include "platform/host/DeviceHost.h"

#include "platform/host/DesktopExtension.h"

namespace orvelin {

DeviceHost::DeviceHost(Setup setup, Desktop &desktop)
    : Host(std::move(setup), desktop)
{}

std::unique_ptr<ExtensionContext> DeviceHost::openExtension(const QString &, const QString &)
{
    return std::make_unique<DesktopExtension>(desktop(), m_remoteCapture, dataDir());
}

} // namespace orvelin
