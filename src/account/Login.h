#pragma once

#include "account/AccountForm.h"
#include "account/UserInfoVO.h"

namespace orvelin {

class CheckBox;

/// The login window. It checks the service's answer, fills its own user record and writes the
/// remembered login; its opener removes it, and may do so inside any of its signals. On a device,
/// Back ends the program.
class Login final : public AccountForm
{
    Q_OBJECT

public:
    Login(const CoreContext &core, const PlayerSettingsVO &playerSettings);

    /// Filled by the time of loginSuccess().
    const UserInfoVO &userInfo() const { return m_userInfo; }

    /// A bookmark link that waits to be played; the window then says so.
    void setBookmarkReference(const QString &guid);

    /// What the registration button does: shows the agent's message or opens the service's page.
    void showRegScreen();
    void positionLogin() { positionScreenToCenter(); }
    /// Answers that are still due are no longer handled.
    void dispose();

    /// The installation's device cookie; at first the stored one.
    QString userCookie;

signals:
    /// The service has accepted the login; nothing is filled or stored yet.
    void preLoginSuccess();
    void loginSuccess(const orvelin::DataLoadedEvent &event);
    /// Follows loginSuccess() when the answer names a picture for the player to show.
    void posterReceived(const QString &address);
    /// The title bar's close button was used.
    void loginClose();
    void showDemo();

private:
    void onKeyDown(KeyEvent &event) override;
    void onKeyUp(KeyEvent &event) override;

    void addBookmarkNotice();
    void addActions();
    QWidget *addOffer(const QString &caption, Button *button);
    void setUpKeys();

    void logIn();
    void onAnswer(const Value &answer);
    void accept(const Value &answer);
    void explainDisabledAccount(const Value &answer);
    void complain(const QString &text, TextInput *field);
    void remindPassword();
    void showRegistrationMessage();
    void leaveOnBack(const KeyEvent &event);

    UserInfoVO m_userInfo;
    QWidget *m_boxBookmarkPlay = nullptr;
    KeyboardField *m_email = nullptr;
    KeyboardField *m_password = nullptr;
    CheckBox *m_cRememberLogin = nullptr;
    /// The field may be edited while the request is out.
    QString m_sentPassword;
    QMetaObject::Connection m_answers;
    bool m_leaving = false;
};

} // namespace orvelin
