#pragma once

#include "platform/base/Value.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/NetError.h"

#include <QObject>

namespace orvelin {

/// One call in flight, made by RemotingClient. It raises exactly one of its signals and then
/// deletes itself; deleting it earlier cancels it.
class RemoteCall final : public QObject
{
    Q_OBJECT

signals:
    void answered(const orvelin::Value &result);
    void failed(const orvelin::NetError &error);

private:
    friend class RemotingClient;

    /// `responseId` is the "/<n>" with which the answer's target must begin.
    RemoteCall(QString responseId, QObject *parent);

    void readAnswer();
    void fail(const NetError &error);

    QString m_responseId;
    HttpLoader m_loader;
};

} // namespace orvelin
