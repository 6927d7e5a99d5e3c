/*
 * Builds either kind of host from one shared setup, so that the two differ only in their class and
 * in the address that the page host takes.
 */
#include "support/host/TestHost.h"

#include "platform/host/DeviceHost.h"
#include "platform/host/PageHost.h"

namespace orvelin::test {

std::unique_ptr<Host> makeHost(Desktop &desktop, const QString &dataDir,
                               const Configuration &configuration, const QString &page)
{
    const Host::Setup setup{configuration,
                            Capabilities::detect(configuration.runtime, {1920, 1080}), dataDir};
    if (page.isEmpty())
        return std::make_unique<DeviceHost>(setup, desktop);
    return std::make_unique<PageHost>(setup, desktop, page);
}

} // namespace orvelin::test
