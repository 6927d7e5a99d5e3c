#pragma once

#include "account/UserInfoVO.h"
#include "app/controller/PageBookmark.h"
#include "app/controller/RunRecords.h"
#include "app/keys/KeyCommandTable.h"
#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/ServiceClient.h"
#include "guide/GuideContext.h"
#include "guide/GuideController.h"

#include <memory>

namespace orvelin {

class Announcements;
class ChannelCoordinator;
class FirstScreen;
class Guide;
class Layout;
class LocalSettings;
class LumaroMediaPlayback;
class MasterTimer;
class MenuContext;
class Notices;
class OnVideoIndicators;
class PlayDispatch;
class PlayerDialogs;
class PlayerScreens;
class Screens;
class ServiceSettingsLoader;
class SessionLifecycle;
class StartupFlow;
class StartupLogin;
class StartupUserSettings;
class UserCommands;
class UserPanelOwner;

/// The main controller. It owns the records of the run and hands each duty to a collaborator of
/// that one concern, which is given the parts it commands; it passes on what each decides to the
/// part that acts on it. Every command of the user, whatever gave it, reaches `commands()`.
class MirnakMenu final : public QObject, public GuideController
{
    Q_OBJECT

public:
    /// `GUIStyle` and `colorTheme` hold for the whole run.
    MirnakMenu(const CoreContext &core, LumaroMediaPlayback &player, int GUIStyle, int colorTheme);
    ~MirnakMenu() override;

    /// Takes charge of the player shell and begins the start-up.
    void initializeMenu();

    const CoreContext &core() const { return m_core; }
    LumaroMediaPlayback &player() const { return m_player; }
    PlayerSettingsVO &playerSettings() { return m_playerSettings; }
    UserInfoVO &userInfo() { return m_userInfo; }
    /// Empty until the channels have been loaded.
    ControlChannels &ctrlChannels() { return m_ctrlChannels; }
    /// Of the layout in force. Null until the start-up has made it.
    Guide *guide() const;

    Layout &layout() const { return *m_layout; }
    ChannelCoordinator &channelList() const { return *m_channelList; }
    PlayDispatch &playback() const { return *m_playback; }
    Screens &screens() const { return *m_screens; }
    Notices &notices() const { return *m_notices; }
    Announcements &announcements() const { return *m_announcements; }
    OnVideoIndicators &indicators() const { return *m_indicators; }
    MenuContext &menuContext() const { return *m_menuContext; }
    UserCommands &commands() const { return *m_commands; }
    /// What the key table asks.
    KeyState keyState();

    int getGUIStyle() const { return m_playerSettings.GUIStyle; }
    /// Whether the guide of the layout in force is on screen.
    bool isEpgPanelVisible() const;

    /// Key commands are ignored while this is false. The start-up decides it.
    bool playerFullyLoaded() const;

    /// Ends the service session and starts the program again: a page reloads, a device restarts
    /// the program, after the restart notice if asked.
    void restartPlayer(bool withNotice);
    /// Ends the service session, then the program.
    void terminatePlayer();
    /// Whether the program's window is active; on a device the master timer rests while it is not.
    void setAppActive(bool active);

    bool processKbEvent(KeyContext context, KeyEvent &event) override;
    bool isPopupVisible() override;
    QString getDisabledChannelInfoMsg(bool isDemoReg) const override;
    int getAudioLangCount() const override;
    void showControlMenu() override;
    void showChannelList() override;
    void showUserPanelTab(int tab) override;

signals:
    /// The first screen exists.
    void corePlayerLoadedEvent();
    /// The main menu has been up for a moment for the first time.
    void menuLoadedEvent();
    void channelListLoadedEvent();
    void masterTimerEvent();
    /// The session has been ended; the application is to leave.
    void terminationDue();

private:
    /// Of its own records, for the collaborators that act on all of them.
    RunRecords runRecords();
    GuideContext guideContext();
    void wireCollaborators();
    /// What only one interface style raises.
    void wireLayout();

    const CoreContext &m_core;
    LumaroMediaPlayback &m_player;
    PlayerSettingsVO m_playerSettings;
    UserInfoVO m_userInfo;
    ServiceClient m_mainDM;
    ControlChannels m_ctrlChannels;
    PageBookmark m_bookmark;

    std::unique_ptr<MasterTimer> m_masterTimer;
    std::unique_ptr<LocalSettings> m_localSettings;
    std::unique_ptr<Layout> m_layout;
    std::unique_ptr<ChannelCoordinator> m_channelList;
    std::unique_ptr<PlayDispatch> m_playback;
    std::unique_ptr<Screens> m_screens;
    std::unique_ptr<UserPanelOwner> m_userPanel;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<Announcements> m_announcements;
    std::unique_ptr<SessionLifecycle> m_session;
    std::unique_ptr<OnVideoIndicators> m_indicators;
    std::unique_ptr<MenuContext> m_menuContext;
    std::unique_ptr<UserCommands> m_commands;
    std::unique_ptr<ServiceSettingsLoader> m_serviceSettings;
    std::unique_ptr<StartupLogin> m_login;
    std::unique_ptr<StartupFlow> m_startup;
    std::unique_ptr<StartupUserSettings> m_userSettings;
    std::unique_ptr<FirstScreen> m_firstScreen;
    std::unique_ptr<PlayerScreens> m_playerScreens;
    std::unique_ptr<PlayerDialogs> m_playerDialogs;
};

} // namespace orvelin
