/*
 * Finds out who the user is, by the remembered token or in the login window. Both ways meet in
 * onGetLoginInfoByToken(), which judges the answer: an enabled account fills the user record and
 * the session and emits loggedIn(), while the others end in a restart, a connection error or an
 * explanation. m_login holds at most one window, and removeLoginScreen() clears it before another
 * is made.
 */
#include "app/controller/StartupLogin.h"

#include "account/Login.h"
#include "account/RememberedLogin.h"
#include "account/UserInfoVO.h"
#include "app/controller/PageBookmark.h"
#include "app/controller/Screens.h"
#include "app/controller/SessionLifecycle.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/PlayerUrlArguments.h"
#include "core/ServiceClient.h"
#include "core/funcs/Device.h"
#include "platform/base/Timer.h"
#include "platform/ui/Stage.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kAfterWindowLogin = 50ms;

int forcedLanguageOf(const QString &lang)
{
    // The comparison is exact: "lt" and "en" force a language, while "LT", an empty string or any
    // other code leaves it unset.
    return lang == u"lt" ? LANGUAGE_LT : lang == u"en" ? LANGUAGE_EN : VALUE_NOT_SET;
}

} // namespace

StartupLogin::StartupLogin(const Parts &parts)
    : m_parts(parts)
{
    parts.service.onLoaded(MainDM::OPN_getLoginInfo2, this, &StartupLogin::onGetLoginInfoByToken);
}

void StartupLogin::start()
{
    // Sent first, so that the start-up is in its login phase before a window or an answer can
    // appear.
    emit begun();
    const LoginModel login = RememberedLogin(m_parts.core).load();
    if (login.token.isEmpty()) {
        // Done before the window is made, because showLoginScreen() reads the user's mode to
        // decide on the close button.
        m_parts.user.setAsDemo();
        return showLoginScreen();
    }
    m_parts.service->getLoginInfo2({.email = login.email,
                                    .loginToken = login.token,
                                    .userCookie = m_parts.session.userCookie(),
                                    .deviceCaps = GlobalFuncs::getDeviceCaps(m_parts.settings),
                                    .lastSessionID = login.sessionID});
}

// The login window

void StartupLogin::showLoginScreen(bool registration)
{
    m_parts.screens.hideSplash();
    emit playbackStopWanted();
    // A window still open is taken down first, so its signals cannot mix with those of the new
    // one.
    removeLoginScreen();

    const CoreContext &core = m_parts.core;
    m_login = core.stage.popUps().create<Login>(Modality::Modal, core, m_parts.settings);
    // Closing is offered only to a user above demo mode, and not when the window is opened for
    // registration.
    m_login->setShowCloseButton(!registration
                                && m_parts.user.userMode() > UserInfoVO::USER_MODE_DEMO);
    m_login->setBookmarkReference(m_parts.bookmark.reference);

    connect(m_login, &Login::preLoginSuccess, this, [this] {
        emit windowLoginSent();
        // Hidden but not removed: loginSuccess is still to come from it, and onLoginSuccess()
        // reads the user's details out of it.
        m_login->hide();
        m_parts.screens.showSplash();
    });
    connect(m_login, &Login::loginSuccess, this,
            [this](const DataLoadedEvent &event) { onLoginSuccess(event.result); });
    connect(m_login, &Login::posterReceived, this, &StartupLogin::posterReceived);
    connect(m_login, &Login::showDemo, this, &StartupLogin::onDemoChosen);
    connect(m_login, &Login::loginClose, this, [this] {
        removeLoginScreen();
        if (!m_parts.user.isSubscribed())
            emit demoNoticeWanted();
    });

    m_parts.screens.present(m_login);
    if (registration)
        m_login->showRegScreen();
}

void StartupLogin::onLoginSuccess(const Value &answer)
{
    emit begun();
    // Copied before the window goes, since the details are the window's own.
    m_parts.user.copy(m_login->userInfo());
    removeLoginScreen();
    m_parts.screens.showSplash();
    emit playbackStopWanted();
    // Lets the window's signal return before the answer is taken up. The answer is captured by
    // value, as the event it came with does not last that long.
    Timer::singleShot(kAfterWindowLogin, this, [this, answer] { onGetLoginInfoByToken(answer); });
}

void StartupLogin::onDemoChosen()
{
    emit playbackStopWanted();
    removeLoginScreen();
    // Someone who is a demo user already only gets the notice; anyone else becomes one first, and
    // the change is announced.
    if (m_parts.user.isDemo()) {
        emit demoNoticeWanted();
    } else {
        m_parts.user.setAsDemo();
        emit demoChosen();
    }
}

void StartupLogin::removeLoginScreen()
{
    // The member is emptied first, so a nested call finds nothing to do, and the signals are cut
    // before dispose() so that closing cannot call back here. Without a window this does nothing.
    if (Login *login = std::exchange(m_login, nullptr)) {
        login->disconnect(this);
        login->dispose();
        m_parts.core.stage.popUps().remove(login);
    }
}

// The service's answer

void StartupLogin::onGetLoginInfoByToken(const Value &answer)
{
    // Must come before the check for a malformed answer: null leads to a logout, which forgets the
    // login, while a malformed answer keeps it.
    if (answer.isNull())
        return m_parts.session.logoutAndRestart();
    // Not the service's verdict on the account, which must not cost the remembered login.
    if (UserInfoVO::isMalformedLoginAnswer(answer))
        return m_parts.session.failWithConnectionError("14");
    if (!answer["IS_ENABLED"].looselyEquals(1))
        return explainDisabledAccount(answer);

    // The user, the session number and the forced language are all in place before loggedIn(),
    // because the start-up goes straight on to the user's settings.
    m_parts.user.setValues(answer);
    m_parts.session.saveSessioID(answer["SESSION_ID"].toString());
    m_parts.settings.languageForcedID =
        forcedLanguageOf(PlayerUrlArguments(m_parts.core.host).getArgument("lang"));
    emit loggedIn();
}

void StartupLogin::explainDisabledAccount(const Value &answer)
{
    // Forgotten before the box is shown. When start() runs after it, there should be no token
    // left, so the login window opens instead of the same account being refused again.
    m_parts.session.clearLoginInfo();
    m_parts.screens.hideSplash();
    // A confirmation code in the answer means that the account was never activated. Without one it
    // counts as deactivated, and closing the box logs out and restarts.
    const bool unconfirmed = !answer["CONFIRM_CODE"].toString().isEmpty();
    const QString reason =
        unconfirmed ? qtTrId("settings.notActivated") : qtTrId("settings.deactivated");
    const AlertDialog *box =
        AlertDialog::showInfo(reason + u' ' + m_parts.settings.agentSupportEmail);
    connect(box, &AlertDialog::closed, this, [this, unconfirmed] {
        // Without the login window nothing at all would be left on screen.
        if (unconfirmed)
            start();
        else
            m_parts.session.logoutAndRestart();
    });
}

} // namespace orvelin
