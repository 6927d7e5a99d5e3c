#include "account/Register.h"

#include "account/AgreementView.h"
#include "account/FieldChecks.h"
#include "controls/CheckBox.h"
#include "controls/FormKeys.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Wording.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"

#include <QGridLayout>

namespace orvelin {

Register::Register(const CoreContext &core, const PlayerSettingsVO &playerSettings)
    : AccountForm(core, playerSettings, u"6"_s)
    , m_email(addTextField(qtTrId("login.email")))
    , m_password(addSecretField(qtTrId("login.password")))
    , m_password2(addSecretField(qtTrId("register.password2")))
    , m_textAgreement(new AgreementView(core.host))
    , m_cbSubAgree(new CheckBox(qtTrId("register.agree")))
{
    setTitle(qtTrId("register.title"));
    setShowCloseButton(true);
    resize(520, 460);

    auto *btnRegister = new Button(qtTrId("register.btnRegister"), "greenButton");
    auto *btnClose = new Button(qtTrId("app.btnClose"), "yellowButton");
    addMessageRow();
    addRow(m_textAgreement);
    // The agreement takes all the spare room, also that of the buttons' row.
    grid()->setRowStretch(grid()->rowCount() - 1, 100);
    addRow(m_cbSubAgree);
    addButtons({btnRegister, btnClose});
    enableWhenFilled(btnRegister, {m_email, m_password, m_password2});
    setUpKeys(btnRegister, btnClose);

    connect(btnRegister, &Button::clicked, this, &Register::submit);
    connect(btnClose, &Button::clicked, this, &Register::closeHandler);
    connect(this, &Form::closeRequested, this, &Register::closeHandler);
    mainDM().onLoaded(MainDM::OPN_isEmailValid, this, &Register::onEmailChecked);
    mainDM().onLoaded(MainDM::OPN_createUser, this, &Register::onUserCreated);

    Focus::set(m_email->input);
}

void Register::showSuccess(const PlayerSettingsVO &playerSettings)
{
    AlertDialog::showInfo(qtTrId("settings.registration") + u' '
                          + playerSettings.agentSupportEmail);
}

void Register::setUpKeys(Button *btnRegister, Button *btnClose)
{
    m_email->setExecute(qtTrId("app.nextField"), [this] { m_password->openKeyboard(); });
    m_password->setExecute(qtTrId("app.nextField"), [this] { m_password2->openKeyboard(); });
    m_password2->setExecute(btnRegister->text(), [this] { submit(); });
    FormKeys::clickOnEnter({m_cbSubAgree});

    FocusMap map{
        {.from = btnRegister, .left = btnClose, .right = btnClose, .down = m_email->input},
        {.from = btnClose, .left = {btnRegister}, .right = {btnRegister}, .down = m_email->input},
    };
    mapField(map, m_email, {{btnRegister, btnClose}, m_password->input},
             {btnClose, m_password->opener});
    mapField(map, m_password, {m_email->input, m_password2->input},
             {m_email->opener, m_password2->opener});
    mapField(map, m_password2, {m_password->input, m_textAgreement},
             {m_password->opener, m_textAgreement});
    setFocusMap(map);

    connect(m_textAgreement, &AgreementView::reachedTop, this,
            [this] { Focus::set(m_password2->input); });
    connect(m_textAgreement, &AgreementView::reachedBottom, this,
            [this] { Focus::set(m_cbSubAgree); });
    connect(m_textAgreement, &AgreementView::loaded, this, [this] {
        // Not from under a keyboard or a box that the user has opened meanwhile.
        if (Focus::isWithin(this))
            Focus::set(m_email->input);
    });
}

void Register::submit()
{
    if (!m_cbSubAgree->isSelected()) {
        AlertDialog::showWarning(qtTrId("register.agreeToTerms"));
        return;
    }
    using namespace FieldChecks;
    if (passes(m_email, emailError(m_email->text()))
        && passes(m_password, lengthError(m_password->text(), kPasswordLength))
        && repeats(m_password2, m_password, qtTrId("register.password.notMatch")) && beginCall()) {
        m_checked = {m_email->text().trimmed(), m_password->text().trimmed()};
        mainDM()->isEmailValid(m_checked.email);
    }
}

void Register::onEmailChecked(const Value &answer)
{
    const Credentials checked = std::exchange(m_checked, {});
    if (answer.isNull()) {
        showMessage(GlobalFuncs::connectionError("6-1"));
    } else if (answer.looselyEquals(-1)) {
        marks(m_email, qtTrId("register.password.notAllowed"));
    } else if (answer.looselyEquals(0)) {
        marks(m_email, qtTrId("register.email.doesNotExist"));
    } else {
        mainDM()->createUser({.email = checked.email.toLower(),
                              .password = checked.password,
                              .agentCode = playerSettings().agentCode,
                              .agent = playerSettings().agentID,
                              .language = Texts::id()});
    }
}

void Register::onUserCreated(const Value &answer)
{
    const Value id = answer[u"ID"_s];
    if (answer.isNull()) {
        showMessage(GlobalFuncs::connectionError("6-2"));
    } else if (id.looselyEquals(1)) {
        closeHandler();
        emit regSuccess();
    } else if (id.looselyEquals(0)) {
        AlertDialog::showError(withSupportEmail(qtTrId("register.email.alreadyExist")));
    } else if (id.looselyEquals(-1)) {
        AlertDialog::showError(withSupportEmail(qtTrId("register.email.errorSending")));
    }
}

void Register::closeHandler()
{
    closeForm();
    emit closed();
}

} // namespace orvelin
