#pragma once

#include "platform/base/Configuration.h"
#include "platform/base/FileStore.h"
#include "platform/host/Capabilities.h"

#include <functional>
#include <map>
#include <memory>

namespace orvelin {

class Desktop;
class ExtensionContext;
class ScriptBridge;

/// The surroundings that the program runs in: a web page or a device. It outlives every screen.
class Host
{
public:
    struct Setup
    {
        Configuration configuration;
        Capabilities capabilities;
        QString dataDir;
    };

    virtual ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    const Configuration &configuration() const { return m_setup.configuration; }
    const Capabilities &capabilities() const { return m_setup.capabilities; }
    QString dataDir() const { return m_setup.dataDir; }
    Desktop &desktop() const { return m_desktop; }

    /// The hosting page's script bridge. Null on a device.
    virtual ScriptBridge *scriptBridge() const { return nullptr; }
    bool isPage() const { return scriptBridge() != nullptr; }

    /// Opens a context of the native extension. Null in a page.
    virtual std::unique_ptr<ExtensionContext> openExtension(const QString &id,
                                                            const QString &contextType);

    FileStore store(const QString &name) const;
    /// The store in the system's keychain where one answers, else the owner-only file. The first
    /// call for a name may wait for the keychain: make it before any screen exists.
    Store &secretStore(const QString &name);

    /// `address` made absolute against the configured base address.
    QUrl resolve(const QString &address) const;
    /// Shows a web page in the named browser window; "_self" is the hosting page's own. False for
    /// an address that is not http(s).
    virtual bool openAddress(const QString &address, const QString &window);
    /// Hears of each address of openAddress() that no browser opened, as long as it is set.
    void setUnopenedHandler(std::function<void(const QUrl &address)> handler);

protected:
    Host(Setup setup, Desktop &desktop);

private:
    Setup m_setup;
    Desktop &m_desktop;
    std::map<QString, std::unique_ptr<Store>> m_secretStores;
    /// Shared with the desktop's pending news only weakly, so that it may outlive the host.
    std::shared_ptr<std::function<void(const QUrl &)>> m_unopened;
};

} // namespace orvelin
