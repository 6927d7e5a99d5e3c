/*
 * Turns the outcome of one HTTP load into one signal. A completed load is decoded and searched for
 * a message addressed to this call; a fault, an unusable answer and a failed load all end in fail.
 */
#include "platform/net/RemoteCall.h"

#include "platform/base/Literals.h"
#include "platform/net/Amf.h"

namespace orvelin {
namespace {

QString faultText(const Value &status)
{
    // Gateways differ in what they call it.
    for (const QString &key : {u"description"_s, u"faultString"_s, u"message"_s}) {
        if (status.contains(key))
            return status[key].toString();
    }
    return status.toString();
}

} // namespace

RemoteCall::RemoteCall(QString responseId, QObject *parent)
    : QObject(parent)
    , m_responseId(std::move(responseId))
{
    connect(&m_loader, &HttpLoader::completed, this, &RemoteCall::readAnswer);
    connect(&m_loader, &HttpLoader::failed, this, &RemoteCall::fail);
}

void RemoteCall::readAnswer()
{
    // A packet that does not decode counts as an empty list and so ends in BadAnswer below.
    const auto messages = amf::decodePacket(m_loader.data()).value_or(QList<amf::Message>());
    for (const amf::Message &message : messages) {
        // For the response id /3 the result comes to /3/onResult and a fault to /3/onStatus; other
        // targets are skipped.
        if (message.target == m_responseId + "/onResult"_L1) {
            // Precedes the signal, since a receiver may delete the call and no member may be
            // touched afterwards.
            deleteLater();
            emit answered(message.body);
            return;
        }
        if (message.target == m_responseId + "/onStatus"_L1) {
            fail({NetError::Kind::ServiceFault, faultText(message.body)});
            return;
        }
    }
    fail({NetError::Kind::BadAnswer, u"Not an answer to the call"_s});
}

void RemoteCall::fail(const NetError &error)
{
    deleteLater();
    emit failed(error);
}

} // namespace orvelin
