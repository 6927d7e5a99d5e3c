#pragma once

#include "platform/base/Value.h"
#include "platform/net/RemoteCall.h"

#include <QObject>
#include <QUrl>

#include <chrono>

namespace orvelin {

/// Calls the operations of an AMF gateway, each in a request of its own. Calls may overlap and be
/// answered in any order. Deleting the client cancels those in flight.
class RemotingClient final : public QObject
{
    Q_OBJECT

public:
    /// A call that has not been answered in full within `timeout` fails.
    RemotingClient(QUrl gateway, std::chrono::milliseconds timeout, QObject *parent = nullptr);

    /// The client owns the result, which never signals before this has returned.
    RemoteCall *call(const QString &service, const QString &operation, const ValueList &arguments);

private:
    QUrl m_gateway;
    std::chrono::milliseconds m_timeout;
    int m_lastCallNumber = 0;
};

} // namespace orvelin
