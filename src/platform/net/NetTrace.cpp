/*
 * Words peers and socket errors for the trace lines of the network category.
 */
#include "platform/net/NetTrace.h"

#include "platform/base/Literals.h"

#include <QMetaEnum>

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcNet, "orvelin.net")

QString peerOf(const QString &host, int port)
{
    // An IPv6 host gets brackets, which keep its colons apart from the port's: ::1 and 80 give
    // [::1]:80.
    return (host.contains(u':') ? u"[%1]:%2"_s : u"%1:%2"_s).arg(host).arg(port);
}

const char *nameOf(QAbstractSocket::SocketError error)
{
    const char *name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
    return name ? name : "UnknownSocketError";
}

} // namespace orvelin
