#pragma once

#include "core/MainDM.h"

#include <QPointer>

namespace orvelin {

/// A screen's own connection to the service, to be held as a member:
///
///     m_mainDM.reportFaultsAs(u"7"_s);
///     m_mainDM.onLoaded(MainDM::OPN_remindPassword, this, &Reminder::onAnswer);
///     m_mainDM->remindPassword(email, agent, language);
///
/// After a fault it goes on with a fresh MainDM, while answers still due on the old one keep
/// arriving. When it is destroyed, its calls still go out and end, but nobody hears of them.
class ServiceClient final : public QObject
{
    Q_OBJECT

public:
    explicit ServiceClient(const CoreContext &core);
    ~ServiceClient() override;

    MainDM *operator->() const { return m_mainDM; }
    MainDM &operator*() const { return *m_mainDM; }

    /// Without a handler a fault is fatal; see DataModule::customFaultHandler.
    void setFaultHandler(DataModule::FaultHandler handler);
    /// Makes reportFault() the handler.
    void reportFaultsAs(const QString &site);
    /// The usual reaction: ends the busy state and shows "Connection error #<site>".
    static void reportFault(const CoreContext &core, const QString &site);

    /// Hands each answer of one read, possibly null, to a function or a member of `receiver`.
    template <typename Receiver, typename Handler>
    QMetaObject::Connection onLoaded(const Operation &operation, Receiver *receiver,
                                     Handler handler)
    {
        return connect(this, &ServiceClient::dataLoaded, receiver,
                       [=](const DataLoadedEvent &event) {
                           if (event.sourceName == operation)
                               deliver(receiver, handler, event.result);
                       });
    }

    /// The same for the answer of an accepted write.
    template <typename Receiver, typename Handler>
    QMetaObject::Connection onPosted(const Operation &operation, Receiver *receiver,
                                     Handler handler)
    {
        return connect(this, &ServiceClient::dataPosted, receiver,
                       [=](const DataPostedEvent &event) {
                           if (event.sourceName == operation)
                               deliver(receiver, handler, event.data);
                       });
    }

signals:
    void dataLoaded(const orvelin::DataLoadedEvent &event);
    void dataPosted(const orvelin::DataPostedEvent &event);
    void postRefused();
    /// The fresh MainDM is in place by now.
    void dataFaultEvent();

private:
    template <typename Receiver, typename Handler>
    static void deliver(Receiver *receiver, const Handler &handler, const Value &answer)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (receiver->*handler)(answer);
        else
            handler(answer);
    }

    void createMainDataModule();
    void installFaultHandler();

    const CoreContext &m_core;
    QPointer<MainDM> m_mainDM;
    DataModule::FaultHandler m_faultHandler;
};

} // namespace orvelin
