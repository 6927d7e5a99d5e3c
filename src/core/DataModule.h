#pragma once

#include "core/DataEvents.h"
#include "core/Operation.h"
#include "platform/net/NetError.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace orvelin {

struct CoreContext;

/// Turns the answers and faults of remote calls into signals and message boxes.
class DataModule : public QObject
{
    Q_OBJECT

public:
    /// Nothing until the operation has answered.
    using Answers = std::optional<ValueList>;
    using FaultHandler = std::function<void(const NetError &)>;

    /// The rows of a read's last answer, or a write's last accepted answer as the last item. The
    /// owner may change or drop them.
    Answers &answers(const Operation &operation) { return m_answers[operation.name]; }

    /// Takes the place of the default report, a message box whose closing ends the program or, in a
    /// page, restarts it.
    FaultHandler customFaultHandler;

signals:
    /// A read has answered, or any call has failed.
    void dataLoaded(const orvelin::DataLoadedEvent &event);
    /// A write was accepted.
    void dataPosted(const orvelin::DataPostedEvent &event);
    /// A write was refused or answered with nothing. Its error box, if it has one, follows.
    void postRefused();
    /// Follows the dataLoaded() of a failed call.
    void dataFaultEvent();

protected:
    DataModule(const CoreContext &core, QObject *parent);

    const CoreContext &core() const { return m_core; }

    void onGetData(const Operation &operation, const Value &answer);
    void onGetDataNoArray(const Operation &operation, const Value &answer);
    void onPostResult(const Operation &operation, const Value &answer, bool reportErrors = true);
    void faultHandler(const QString &service, const NetError &fault);

private:
    void reportFatalFault();

    const CoreContext &m_core;
    std::map<QLatin1StringView, Answers> m_answers;
};

} // namespace orvelin
