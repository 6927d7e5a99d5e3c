#pragma once

#include "app/commands/UserCommand.h"
#include "app/controller/RunRecords.h"
#include "platform/base/Timer.h"
#include "platform/base/Value.h"

#include <QPointer>

#include <functional>

namespace orvelin {

class ChannelCoordinator;
class ControlChannels;
class Layout;
class LocalSettings;
class Login;
class MasterTimer;
class Notices;
class PlayDispatch;
class Screens;
class SessionLifecycle;
class VideoView;
struct NewInterfaceDialogCloseEvent;
struct PageBookmark;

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

    /// What it gives orders to; all of them are made before it.
    struct Parts
    {
        RunRecords run;
        const ControlChannels &channels;
        SessionLifecycle &session;
        MasterTimer &masterTimer;
        LocalSettings &localSettings;
        Layout &layout;
        ChannelCoordinator &channelList;
        PlayDispatch &playback;
        Screens &screens;
        Notices &notices;
        VideoView &playerView;
        PageBookmark &bookmark;
    };

    explicit StartupFlow(const Parts &parts);

    void start();
    Phase phase() const { return m_phase; }
    bool isComplete() const { return m_phase == Phase::Complete; }

    /// Key commands are ignored while this is false: until the start-up completes, and again
    /// while a login in the login window loads the player anew. Before that, a layout that ends
    /// the loading itself, or a user who has been told that the start-up stalled, lets them
    /// through.
    bool playerFullyLoaded() const { return m_playerFullyLoaded; }

    /// A first screen has come up: the layout is told, unless the start-up is over.
    void onFirstScreenShown();
    /// The main menu or the channel list has been up for a moment after its first showing in the
    /// run. In the last phase that completes the start-up; a screen that the user opened before
    /// then says so only once, and the start-up does not wait for it again.
    void onMenuLoaded();
    void onChannelListLoaded();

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
    /// The start-up has completed, or has become incomplete again for a new login.
    void completeChanged(bool complete);
    /// The start-up has put up its first screen.
    void corePlayerLoaded();
    /// What the user has chosen to see first is to open.
    void commandWanted(const orvelin::CommandCall &call);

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
    /// False if the choice could not be stored.
    bool closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice);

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
    void acceptKeys();
    /// A layout that ends the loading itself. In this order: key commands are accepted, the splash
    /// goes, and the window on top is given the keys, as when the start-up completes.
    void endLoadingForLayout();
    void openChannelList();

    /// The step, but only while the start-up is in that phase.
    std::function<void()> in(Phase phase, void (StartupFlow::*step)());
    void after(Timer::Duration delay, void (StartupFlow::*step)());
    QString ownVersion() const;
    int playerType() const;

    Parts m_parts;
    Phase m_phase = Phase::AppSettings;
    bool m_playerFullyLoaded = false;
    QPointer<Login> m_login;
    Clock::Duration m_getPlayerSettingsTime{0};
    bool m_autoContinueLastItem = false;
    bool m_menuLoaded = false;
    bool m_channelListLoaded = false;
};

} // namespace orvelin
