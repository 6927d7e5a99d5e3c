#pragma once

#include "platform/base/Value.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class Login;
class PlayerSettingsVO;
class Screens;
class ServiceClient;
class SessionLifecycle;
class UserInfoVO;
struct CoreContext;
struct PageBookmark;

/// Gets the run its user: by the remembered token, or in the login window, which it owns. It reads
/// the service's answer to either, and says when the user is known. A refused token, an account
/// that is disabled or an answer that makes no sense go no further than here.
class StartupLogin final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        ServiceClient &service;
        PlayerSettingsVO &settings;
        UserInfoVO &user;
        SessionLifecycle &session;
        Screens &screens;
        const PageBookmark &bookmark;
    };

    explicit StartupLogin(const Parts &parts);

    /// By the remembered token where there is one, else in the login window as the demonstration
    /// user.
    void start();
    void showLoginScreen(bool registration = false);

signals:
    /// A login is under way: the remembered one, or the one that the login window has had
    /// accepted.
    void begun();
    /// The login window has sent its request: the player is to load anew.
    void windowLoginSent();
    /// The service has accepted the login: the user's record, the session and the forced language
    /// are set.
    void loggedIn();
    /// The login window covers the picture.
    void playbackStopWanted();
    void posterReceived(const QString &address);
    /// A user without a subscription has closed the login window, or has chosen the demonstration
    /// once more.
    void demoNoticeWanted();
    /// The user has become the demonstration user.
    void demoChosen();

private:
    void onLoginSuccess(const Value &answer);
    void onDemoChosen();
    void removeLoginScreen();
    void onGetLoginInfoByToken(const Value &answer);
    void explainDisabledAccount(const Value &answer);

    Parts m_parts;
    QPointer<Login> m_login;
};

} // namespace orvelin
