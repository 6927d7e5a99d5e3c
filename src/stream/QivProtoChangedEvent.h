#pragma once

namespace orvelin {

enum class Transport { RawSocket = 1, SocketWithHead = 2, UrlStream = 3 };

/// The transport that the automatic search found working.
struct QivProtoChangedEvent
{
    /// The number of a Transport.
    int eventCode = 0;
};

} // namespace orvelin
