#include "core/DataModule.h"

#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/CoreTrace.h"

namespace orvelin {

namespace {

bool isNoAnswer(const Value &answer)
{
    // The text "0" is an answer, although it reads as false.
    if (answer.isText())
        return answer.toString().isEmpty();
    return answer.isNull() || ((answer.isBool() || answer.isNumber()) && !answer.toBool());
}

void showWriteError(const QString &text)
{
    AlertDialog::show(AlertDialog::STYLE_ERROR, text);
}

} // namespace

DataModule::DataModule(const CoreContext &core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{}

void DataModule::onGetData(const Operation &operation, const Value &answer)
{
    answers(operation) = answer.toList();
    onGetDataNoArray(operation, answer);
}

void DataModule::onGetDataNoArray(const Operation &operation, const Value &answer)
{
    emit dataLoaded({operation.name, answer});
}

void DataModule::onPostResult(const Operation &operation, const Value &answer, bool reportErrors)
{
    ValueList &results = answers(operation).emplace(answer.toList());
    if (isNoAnswer(answer)) {
        qCInfo(lcCore) << operation.name << "was answered with nothing";
        emit postRefused();
        if (reportErrors)
            showWriteError(operation.name + u" NO Post Result."_s);
        return;
    }
    if (reportErrors && answer[u"RESULT_ID"_s].toInt() < 0) {
        qCInfo(lcCore) << operation.name << "was refused with error"
                       << answer[u"ERR_NUM"_s].toString();
        emit postRefused();
        showWriteError(u"%1 Returned ERROR: (%2, %3)"_s.arg(
            operation.name, answer[u"ERR_NUM"_s].toString(), answer[u"ERR_MSG"_s].toString()));
        return;
    }
    results.append(answer);
    emit dataPosted({operation.name, answer});
}

void DataModule::faultHandler(const QString &service, const NetError &fault)
{
    // Not the fault's message: a service may quote the arguments, passwords among them.
    qCInfo(lcCore) << "A call to" << service << "failed, kind" << int(fault.kind) << "status"
                   << fault.httpStatus;
    if (const FaultHandler handler = customFaultHandler)
        handler(fault);
    else
        reportFatalFault();
    emit dataLoaded({service, {}});
    emit dataFaultEvent();
}

void DataModule::reportFatalFault()
{
    m_core.busy.hideGlobalSplash();

    QString message = qtTrId("app.connectionError.msg");
    if (!m_core.agent.isReseller())
        message += qtTrId("app.ifYouHaveQuests");
    const auto *box =
        AlertDialog::show(AlertDialog::STYLE_ERROR, message, qtTrId("alert.header.attention"));

    // Tied to the box, since this client is about to be replaced.
    connect(box, &AlertDialog::closed, box, [&core = m_core] {
        if (core.host.isPage() && core.application.hasMainController())
            core.application.restartPlayer();
        else
            core.application.terminatePlayer();
    });
}

} // namespace orvelin
