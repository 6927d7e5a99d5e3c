/*
 * Joins a script bridge to the host, with a cookie store named after the page's host. What the
 * page's scripts open goes through the same override as the program's own requests.
 */
#include "platform/host/PageHost.h"

#include "platform/base/Literals.h"
#include "platform/host/Desktop.h"

#include <QFile>

namespace orvelin {

PageHost::PageHost(Setup setup, Desktop &desktop, const QString &pageAddress)
    : Host(std::move(setup), desktop)
    , m_bridge(std::make_unique<ScriptBridge>(
          pageAddress, CookieJar(store("cookies-"_L1 + QUrl(pageAddress).host()))))
{
    QObject::connect(
        m_bridge.get(), &ScriptBridge::openRequested, m_bridge.get(),
        [this](const QString &address, const QString &window) { openAddress(address, window); });

    // Runs after the connection is made, since the script may open an address at once.
    const QString path = configuration().runtime.pageScript;
    if (QFile script(path); !path.isEmpty() && script.open(QIODevice::ReadOnly))
        m_bridge->run(QString::fromUtf8(script.readAll()), path);
}

bool PageHost::openAddress(const QString &address, const QString &window)
{
    // Both sides are resolved, so the relative and the absolute form match alike.
    if (window != u"_self" || resolve(address) != resolve(u"restart.html"_s))
        return Host::openAddress(address, window);
    desktop().restart();
    return true;
}

} // namespace orvelin
