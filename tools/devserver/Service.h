#pragma once

#include "devserver/Gateway.h"
#include "devserver/ServiceState.h"
#include "devserver/StreamServer.h"

#include <QByteArray>

#include <array>

namespace orvelin::devserver {

/// The whole development service, on the thread and the Clock of whoever makes it.
class Service
{
public:
    Service() = default;
    Q_DISABLE_COPY_MOVE(Service)

    /// Puts the gateway on `firstPort` and the stream servers on the next three; 0 takes any free
    /// ones.
    [[nodiscard]] bool listen(quint16 firstPort = 0);

    std::array<StreamServer *, 3> streamServers()
    {
        return {&mainServer, &altServer, &supplServer};
    }

    /// The text of an orvelin.conf that leads a viewer here.
    QByteArray configurationFile() const;

    ServiceState state;
    Gateway gateway{state};
    StreamServer mainServer{state};
    StreamServer altServer{state};
    StreamServer supplServer{state};
};

} // namespace orvelin::devserver
