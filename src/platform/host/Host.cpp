/*
 * Turns one fixed setup into stores, absolute addresses and calls to the browser. Secret stores
 * are kept by name once made, while plain file stores are built anew for each call. An address is
 * resolved, then checked, and only then handed to the desktop.
 */
#include "platform/host/Host.h"

#include "platform/base/WebAddress.h"
#include "platform/host/Desktop.h"
#include "platform/host/ExtensionContext.h"
#include "platform/host/KeychainStore.h"

namespace orvelin {

Host::Host(Setup setup, Desktop &desktop)
    : m_setup(std::move(setup))
    , m_desktop(desktop)
{}

Host::~Host() = default;

std::unique_ptr<ExtensionContext> Host::openExtension(const QString &, const QString &)
{
    return nullptr;
}

FileStore Host::store(const QString &name) const
{
    return {m_setup.dataDir, name};
}

Store &Host::secretStore(const QString &name)
{
    // The slot keeps its first store, so the keychain is not tried again for that name.
    std::unique_ptr<Store> &secrets = m_secretStores[name];
    if (!secrets && configuration().runtime.secretStore == Configuration::SecretStore::Auto)
        secrets = KeychainStore::open(store(name));
    if (!secrets)
        secrets = std::make_unique<FileStore>(store(name));
    return *secrets;
}

QUrl Host::resolve(const QString &address) const
{
    return configuration().service.baseUrl.resolved(QUrl(address.trimmed()));
}

bool Host::openAddress(const QString &address, const QString &)
{
    const QUrl url = resolve(address);
    if (!isWebAddress(url))
        return false;
    // The handler is looked up when the news arrives, so one that was replaced meanwhile is not
    // called.
    m_desktop.openInBrowser(url, [handler = std::weak_ptr(m_unopened), url] {
        if (const auto unopened = handler.lock(); unopened && *unopened)
            (*unopened)(url);
    });
    return true;
}

void Host::setUnopenedHandler(std::function<void(const QUrl &)> handler)
{
    m_unopened =
        handler ? std::make_shared<std::function<void(const QUrl &)>>(std::move(handler)) : nullptr;
}

} // namespace orvelin
