#pragma once

#include "platform/host/Host.h"
#include "platform/host/RemoteCapture.h"

namespace orvelin {

/// A device: no page and no script bridge, but a native extension.
class DeviceHost final : public Host
{
public:
    DeviceHost(Setup setup, Desktop &desktop);

    /// The desktop's one extension answers to every id.
    std::unique_ptr<ExtensionContext> openExtension(const QString &id,
                                                    const QString &contextType) override;

private:
    RemoteCapture m_remoteCapture;
};

} // namespace orvelin
