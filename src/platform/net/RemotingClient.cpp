/*
 * Gives each call a number, packs it into an AMF packet and posts it through the call's own
 * loader, so calls in flight do not wait for each other.
 */
#include "platform/net/RemotingClient.h"

#include "platform/base/Literals.h"
#include "platform/net/Amf.h"

namespace orvelin {

RemotingClient::RemotingClient(QUrl gateway, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
    , m_gateway(std::move(gateway))
    , m_timeout(timeout)
{}

RemoteCall *RemotingClient::call(const QString &service, const QString &operation,
                                 const ValueList &arguments)
{
    // The counter rises before use: the first call has the id /1, the second /2.
    const QString responseId = u"/%1"_s.arg(++m_lastCallNumber);
    auto *call = new RemoteCall(responseId, this);
    call->m_loader.setTimeout(m_timeout);
    call->m_loader.post(m_gateway, amf::kContentType,
                        amf::encodePacket({service + u'.' + operation, responseId, arguments}));
    return call;
}

} // namespace orvelin
