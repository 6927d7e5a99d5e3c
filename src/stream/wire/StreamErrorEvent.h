#pragma once

#include <QString>

namespace orvelin {

/// Why a transport's request failed.
struct StreamErrorEvent
{
    enum Id {
        ID_TIMEOUT = 1,
        ID_ERROR = 2,
        ID_SEC_ERROR = 3,
        /// The request could not be started.
        ID_LOAD_ERROR = 4,
    };

    Id id = ID_ERROR;
    QString extraInfo;
    /// Something answered, but not in the protocol: a proxy's error page, say.
    bool foreignAnswer = false;
};

} // namespace orvelin
