/*
 * Leads from the press of Subscribe to passed(), with at most one opening question before the
 * notice on recurring payment. start() stores the situation and picks the first step; later steps
 * run when a dialog is answered or closed and read the stored copy. A path that stops early emits
 * nothing.
 */
#include "subscription/SubscribeSteps.h"

#include "core/AlertDialog.h"
#include "core/MessageNotification.h"
#include "platform/ui/Stage.h"

namespace orvelin {
namespace {

AlertDialog *tell(const QString &text)
{
    return AlertDialog::show(AlertDialog::STYLE_INFO, text, qtTrId("alert.header.attention"));
}

} // namespace

SubscribeSteps::SubscribeSteps(Stage &stage)
    : m_stage(stage)
{}

void SubscribeSteps::start(const Situation &situation)
{
    m_situation = situation;
    // The first match wins: a subscribed account in plain full screen gets only the full-screen
    // question.
    if (situation.isDemo) {
        AlertDialog::showWarning(qtTrId("pay.mustRegister"));
    } else if (situation.plainFullScreen) {
        askToLeaveFullScreen();
    } else if (situation.isSubscribed) {
        connect(MessageNotification::ask(qtTrId("alert.header.attention"),
                                         qtTrId("pay.alreadySubscribed")),
                &MessageNotification::yesClickEvent, this,
                &SubscribeSteps::explainRecurringPayment);
    } else {
        explainRecurringPayment();
    }
}

void SubscribeSteps::askToLeaveFullScreen()
{
    const auto *question = AlertDialog::show(
        AlertDialog::STYLE_INFO, qtTrId("pay.turnOffFullScreen"), qtTrId("alert.header.attention"),
        AlertDialog::YES | AlertDialog::NO, nullptr, {}, AlertDialog::YES);
    connect(question, &AlertDialog::closed, this, [this](int detail) {
        // Any other answer ends the steps here, and the full screen stays.
        if (detail != AlertDialog::YES)
            return;
        m_stage.showNormal();
        explainRecurringPayment();
    });
}

void SubscribeSteps::explainRecurringPayment()
{
    if (!m_situation.monthlyChosen) {
        finish();
        return;
    }
    // finish() takes no argument, so it runs whichever way the notice was closed.
    connect(tell(qtTrId("pay.recurrCancelInfo") + qtTrId("app.ifYouHaveQuests")),
            &AlertDialog::closed, this, &SubscribeSteps::finish);
}

void SubscribeSteps::finish()
{
    if (m_situation.recurringPaymentRuns)
        tell(qtTrId("pay.autoSubExists"));
    else
        emit passed();
}

} // namespace orvelin
