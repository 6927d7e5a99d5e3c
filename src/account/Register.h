#pragma once

#include "account/AccountForm.h"

namespace orvelin {

class AgreementView;
class CheckBox;

/// Opens an account: asks the service whether the address will do, and then creates it. The form
/// removes itself when it closes.
class Register final : public AccountForm
{
    Q_OBJECT

public:
    Register(const CoreContext &core, const PlayerSettingsVO &playerSettings);

    /// What an opener tells the user on regSuccess().
    static void showSuccess(const PlayerSettingsVO &playerSettings);

signals:
    /// The form has closed, for whatever reason.
    void closed();
    /// Follows closed() when the account was created.
    void regSuccess();

private:
    struct Credentials
    {
        QString email;
        QString password;
    };

    void onKeyDown(KeyEvent &event) override { navigateAndPassOn(event); }

    void setUpKeys(Button *btnRegister, Button *btnClose);
    void submit();
    void onEmailChecked(const Value &answer);
    void onUserCreated(const Value &answer);
    void closeHandler();

    KeyboardField *m_email;
    KeyboardField *m_password;
    KeyboardField *m_password2;
    AgreementView *m_textAgreement;
    CheckBox *m_cbSubAgree;
    /// As they were when they passed the checks.
    Credentials m_checked;
};

} // namespace orvelin
