#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Value.h"

#include <QPointer>

namespace orvelin {

class Login;
class MirnakMenu;
struct NewInterfaceDialogCloseEvent;

/// Takes a run from its first request to the moment when key commands are accepted. Each phase
/// waits for one thing; a failure leaves the flow where it is, behind a message that ends the run.
class StartupFlow final : public QObject
{
    Q_OBJECT

public:
    enum class Phase {
        AppSettings,
        /// By the remembered token, or in the login window.
        Login,
        /// Only on a subscriber's first run.
        InterfaceChoice,
        PlayerSettings,
        Channels,
        /// Until the guide has shown its first day.
        GuideData,
        /// Until the guide and the panels have come up.
        Screens,
        /// Until the bookmark, the resumed item or the start-up option is there.
        FirstScreen,
        Complete,
    };

    explicit StartupFlow(MirnakMenu &menu);

    void start();
    Phase phase() const { return m_phase; }
    bool isComplete() const { return m_phase == Phase::Complete; }

    /// The bookmark that the page has asked for and that has not been played yet.
    QString bookmarkReference() const { return m_bookmarkReference; }

    void showLoginScreen(bool registration = false);
    /// Null unless it is on screen.
    Login *loginWindow() const;

    /// Goes on after the subscription notice has been closed.
    void continueAfterNotice();
    /// Opens what the user wants to see first. With no wish for it, the channel bar.
    void openStartupScreen();
    /// For a user who gets no further than a notice.
    void completeWithoutScreens(Timer::Duration delay);

signals:
    /// The start-up has put up its first screen.
    void corePlayerLoaded();

private:
    /// Traces each phase as it begins.
    void enter(Phase phase);

    void onGetAppSettings(const Value &answer);
    void onVersionMismatch();
    void redirectIfAsked(const Value &answer);

    void checkForLoginInfo();
    void onLoginSuccess(const Value &answer);
    void onDemoChosen();
    void removeLoginScreen();
    void onGetLoginInfoByToken(const Value &answer);
    void explainDisabledAccount(const Value &answer);

    void showNewInterfaceScreen();
    void closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice);

    void getPlayerSettings();
    void onGetPlayerSettings(const Value &answer);
    void onChannelsInitialized();
    void onEpgInitialized();

    void onCheckForLoading();
    void newPlayerAvailableAlert();
    void continueLoadingPlayer();
    void playOnStartup();
    void onCorePlayerLoaded();
    void completeSoon();
    void playerLoadingCompleted();

    void after(Timer::Duration delay, void (StartupFlow::*step)());
    QString ownVersion() const;
    int playerType() const;

    MirnakMenu &m_menu;
    Phase m_phase = Phase::AppSettings;
    QPointer<Login> m_login;
    Clock::Duration m_getPlayerSettingsTime{0};
    QString m_bookmarkReference;
    bool m_autoContinueLastItem = false;
};

} // namespace orvelin
