#pragma once

#include <QMetaType>
#include <QString>

namespace orvelin {

/// Why a connection, a load or a remote call failed.
struct NetError
{
    enum class Kind {
        Io,       ///< Refused, unreachable or cut short.
        Security, ///< An address that is not http(s), or a peer that TLS could not verify.
        Timeout,
        HttpStatus,   ///< The server answered with an error status, which is in `httpStatus`.
        BadAnswer,    ///< Too large, or not what the protocol prescribes.
        ServiceFault, ///< The gateway answered a remote call with a fault.
    };

    Kind kind = Kind::Io;
    /// For diagnostics. Never holds the address, whose query may carry a session id.
    QString message;
    int httpStatus = 0;
};

} // namespace orvelin

Q_DECLARE_METATYPE(orvelin::NetError)
