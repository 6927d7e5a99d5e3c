/*
 * Refuses addresses without a host and schemes other than http and https.
 */
#include "platform/base/WebAddress.h"

namespace orvelin {

bool isWebAddress(const QUrl &address)
{
    return address.isValid() && !address.host().isEmpty()
           && (address.scheme() == u"http" || address.scheme() == u"https");
}

} // namespace orvelin
