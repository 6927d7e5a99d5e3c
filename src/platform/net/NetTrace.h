#pragma once

#include "platform/base/Trace.h"

#include <QAbstractSocket>
#include <QString>

namespace orvelin {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

/// How a trace line names the other end of a connection: its host and port, never an address's
/// path or query, which may carry a session id.
QString peerOf(const QString &host, int port);

/// The name of a socket's error, as "ConnectionRefusedError".
const char *nameOf(QAbstractSocket::SocketError error);

} // namespace orvelin
