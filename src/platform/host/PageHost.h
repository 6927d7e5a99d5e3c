#pragma once

#include "platform/host/Host.h"
#include "platform/host/ScriptBridge.h"

namespace orvelin {

/// A web page that embeds the player: a script bridge with the configured page script in it.
class PageHost final : public Host
{
public:
    PageHost(Setup setup, Desktop &desktop, const QString &pageAddress);

    ScriptBridge *scriptBridge() const override { return m_bridge.get(); }

    /// Loading "restart.html" in the page's own window restarts the program.
    bool openAddress(const QString &address, const QString &window) override;

private:
    std::unique_ptr<ScriptBridge> m_bridge;
};

} // namespace orvelin
