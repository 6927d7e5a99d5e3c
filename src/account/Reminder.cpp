/*
 * Lets the user ask for a password reminder by e-mail. The constructor builds one text field with
 * two buttons and lays out how focus moves between them. The remind button and the field's own
 * execute action both lead to remind(), which checks the address and sends the request through
 * mainDM(). The reply arrives in onAnswer(), which closes the form on success.
 */
#include "account/Reminder.h"

#include "account/FieldChecks.h"
#include "core/AlertDialog.h"
#include "core/PlayerSettingsVO.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"

namespace orvelin {

Reminder::Reminder(const CoreContext &core, const PlayerSettingsVO &playerSettings)
    : AccountForm(core, playerSettings, u"7"_s)
    , m_email(addTextField(qtTrId("login.email")))
{
    setTitle(qtTrId("rempass.title"));
    setShowCloseButton(true);
    resize(520, 178);

    auto *btnRemind = new Button(qtTrId("rempass.btnRemind"), "blueButton");
    auto *btnClose = new Button(qtTrId("app.btnClose"), "yellowButton");
    addMessageRow();
    addButtons({btnRemind, btnClose});
    enableWhenFilled(btnRemind, {m_email});
    m_email->setExecute(btnRemind->text(), [this] { remind(); });

    TextInput *tEmail = m_email->input;
    FocusMap map{
        {btnRemind, btnClose, btnClose, tEmail, tEmail},
        {btnClose, btnRemind, btnRemind, tEmail, tEmail},
    };
    mapField(map, m_email, {{btnRemind, btnClose}, {btnRemind, btnClose}}, {btnClose, btnClose});
    setFocusMap(map);

    connect(btnRemind, &Button::clicked, this, &Reminder::remind);
    connect(btnClose, &Button::clicked, this, &Form::closeForm);
    connect(this, &Form::closeRequested, this, &Form::closeForm);
    mainDM().onLoaded(MainDM::OPN_remindPassword, this, &Reminder::onAnswer);

    Focus::showIndicator();
    Focus::set(tEmail);
}

void Reminder::remind()
{
    // The order matters: beginCall() is reached only once the address has passed its check, so a
    // rejected address never begins a call.
    if (passes(m_email, FieldChecks::emailError(m_email->text())) && beginCall())
        mainDM()->remindPassword(m_email->text().trimmed(), playerSettings().agentID, Texts::id());
}

void Reminder::onAnswer(const Value &answer)
{
    if (!answer.isRecord())
        return;
    // Only an ID of 1 is success. With another, the user sees the service's own text and the form
    // stays open.
    if (answer[u"ID"_s].toInt() != 1) {
        AlertDialog::showError(answer[u"MSG"_s].toString());
        return;
    }
    AlertDialog::showInfo(qtTrId("rempass.sent"));
    closeForm();
}

} // namespace orvelin
