/*
 * Builds the collaborators of the main controller, joins them by signals and afterwards mostly
 * forwards calls to them. The constructor creates them in order of dependence, since many take
 * references to ones made earlier; wireCollaborators() and wireLayout() then connect what one
 * decides to the one that acts on it. initializeMenu() comes after construction: it hands the
 * player its partners and sets the start-up going. The class's own signals work as relays, and
 * StartupFlow listens to three of them to follow how far the start-up has come. User commands end
 * in m_commands, whether they come by signal or by a direct call.
 */
#include "app/MirnakMenu.h"

#include "app/commands/UserCommands.h"
#include "app/controller/Announcements.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/FirstScreen.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/MasterTimer.h"
#include "app/controller/Notices.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/PlayerScreens.h"
#include "app/controller/Screens.h"
#include "app/controller/ServiceSettingsLoader.h"
#include "app/controller/SessionLifecycle.h"
#include "app/controller/StartupFlow.h"
#include "app/controller/StartupLogin.h"
#include "app/controller/StartupUserSettings.h"
#include "app/controller/UserPanelOwner.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/SetTopBoxLayout.h"
#include "app/layouts/WebLayout.h"
#include "app/menu/MenuContext.h"
#include "core/PlayerUrlArguments.h"
#include "guide/Guide.h"
#include "notices/NoticeDialogs.h"
#include "platform/base/Trace.h"
#include "platform/host/Host.h"
#include "player/LumaroMediaPlayback.h"
#include "player/PlayerController.h"

namespace orvelin {
namespace {

// Every style other than GUI_STYLE_WEB gets the set-top box layout, so the result is never null.
// wireLayout() counts on there being just these two classes; a third would need its own branch
// there.
std::unique_ptr<Layout> makeLayout(const Layout::Parts &parts, int GUIStyle)
{
    if (GUIStyle == GlobalConsts::GUI_STYLE_WEB)
        return std::make_unique<WebLayout>(parts);
    return std::make_unique<SetTopBoxLayout>(parts);
}

} // namespace

// Members are built in the order in which the header declares them, whatever the order of this
// list, and each `*m_...` below needs its member to exist already. m_startup, for example, takes
// m_serviceSettings and m_login, so both must stay declared above it. Moving a declaration in the
// header can therefore make an initializer use a pointer that has not been built yet. Destruction
// runs the other way round, so a collaborator goes before the ones it was given.
MirnakMenu::MirnakMenu(const CoreContext &core, LumaroMediaPlayback &player, int GUIStyle,
                       int colorTheme)
    : m_core(core)
    , m_player(player)
    , m_playerSettings(core.host.capabilities())
    , m_userInfo(core.host.configuration().keys.defaultPin)
    , m_mainDM(core)
    , m_ctrlChannels(core)
    , m_bookmark{PlayerUrlArguments(core.host).getArgument("bmr")}
    , m_masterTimer(std::make_unique<MasterTimer>(core, m_playerSettings, player.playbackStatus()))
    , m_localSettings(
          std::make_unique<LocalSettings>(LocalSettings::Parts{.core = core,
                                                               .playerSetup = player,
                                                               .playerView = player,
                                                               .settings = m_playerSettings,
                                                               .user = m_userInfo,
                                                               .channels = m_ctrlChannels}))
    , m_layout(makeLayout({guideContext(), player, m_playerSettings, *m_localSettings}, GUIStyle))
    , m_channelList(std::make_unique<ChannelCoordinator>(
          ChannelCoordinator::Parts{.core = core,
                                    .layout = *m_layout,
                                    .localSettings = *m_localSettings,
                                    .playerState = player,
                                    .channels = m_ctrlChannels,
                                    .settings = m_playerSettings,
                                    .user = m_userInfo}))
    , m_playback(std::make_unique<PlayDispatch>(PlayDispatch::Parts{.core = core,
                                                                    .layout = *m_layout,
                                                                    .playerCommands = player,
                                                                    .playerView = player,
                                                                    .channels = m_ctrlChannels,
                                                                    .settings = m_playerSettings,
                                                                    .user = m_userInfo}))
    , m_screens(std::make_unique<Screens>(Screens::Parts{.core = core,
                                                         .settings = m_playerSettings,
                                                         .layout = *m_layout,
                                                         .localSettings = *m_localSettings,
                                                         .channelList = *m_channelList}))
    , m_userPanel(std::make_unique<UserPanelOwner>(
          UserPanelOwner::Parts{.core = core,
                                .playerCommands = player,
                                .playerState = player,
                                .settings = m_playerSettings,
                                .user = m_userInfo,
                                .channels = m_ctrlChannels,
                                .localSettings = *m_localSettings}))
    , m_notices(std::make_unique<Notices>(Notices::Parts{.core = core,
                                                         .settings = m_playerSettings,
                                                         .user = m_userInfo,
                                                         .layout = *m_layout,
                                                         .localSettings = *m_localSettings,
                                                         .playback = *m_playback,
                                                         .bookmark = m_bookmark}))
    , m_announcements(
          std::make_unique<Announcements>(Announcements::Parts{.core = core,
                                                               .user = m_userInfo,
                                                               .localSettings = *m_localSettings,
                                                               .channelList = *m_channelList,
                                                               .screens = *m_screens}))
    , m_session(std::make_unique<SessionLifecycle>(
          SessionLifecycle::Parts{.run = runRecords(), .layout = *m_layout, .screens = *m_screens}))
    , m_indicators(
          std::make_unique<OnVideoIndicators>(OnVideoIndicators::Parts{.core = core,
                                                                       .layout = *m_layout,
                                                                       .playerView = player,
                                                                       .playerState = player,
                                                                       .channels = m_ctrlChannels,
                                                                       .settings = m_playerSettings,
                                                                       .userPanel = *m_userPanel}))
    , m_menuContext(
          std::make_unique<MenuContext>(MenuContext::Parts{.core = core,
                                                           .playerState = player,
                                                           .playerView = player,
                                                           .settings = m_playerSettings,
                                                           .user = m_userInfo,
                                                           .layout = *m_layout,
                                                           .localSettings = *m_localSettings}))
    , m_commands(std::make_unique<UserCommands>(UserCommands::Parts{.layout = *m_layout,
                                                                    .playerCommands = player,
                                                                    .playerRequests = player,
                                                                    .channelList = *m_channelList,
                                                                    .screens = *m_screens,
                                                                    .userPanel = *m_userPanel,
                                                                    .indicators = *m_indicators,
                                                                    .menu = *m_menuContext}))
    , m_serviceSettings(std::make_unique<ServiceSettingsLoader>(
          ServiceSettingsLoader::Parts{.core = core,
                                       .service = m_mainDM,
                                       .settings = m_playerSettings,
                                       .session = *m_session,
                                       .screens = *m_screens,
                                       .playerView = player,
                                       .notices = *m_notices}))
    , m_login(std::make_unique<StartupLogin>(StartupLogin::Parts{.core = core,
                                                                 .service = m_mainDM,
                                                                 .settings = m_playerSettings,
                                                                 .user = m_userInfo,
                                                                 .session = *m_session,
                                                                 .screens = *m_screens,
                                                                 .bookmark = m_bookmark}))
    , m_startup(
          std::make_unique<StartupFlow>(StartupFlow::Parts{.core = core,
                                                           .user = m_userInfo,
                                                           .layout = *m_layout,
                                                           .screens = *m_screens,
                                                           .notices = *m_notices,
                                                           .serviceSettings = *m_serviceSettings,
                                                           .login = *m_login}))
    , m_userSettings(std::make_unique<StartupUserSettings>(
          StartupUserSettings::Parts{.startup = *m_startup,
                                     .core = core,
                                     .settings = m_playerSettings,
                                     .localSettings = *m_localSettings,
                                     .screens = *m_screens,
                                     .layout = *m_layout,
                                     .masterTimer = *m_masterTimer}))
    , m_firstScreen(
          std::make_unique<FirstScreen>(FirstScreen::Parts{.startup = *m_startup,
                                                           .settings = m_playerSettings,
                                                           .localSettings = *m_localSettings,
                                                           .layout = *m_layout,
                                                           .channelList = *m_channelList,
                                                           .bookmark = m_bookmark,
                                                           .serviceSettings = *m_serviceSettings}))
    , m_playerScreens(
          std::make_unique<PlayerScreens>(PlayerScreens::Parts{.layout = *m_layout,
                                                               .localSettings = *m_localSettings,
                                                               .screens = *m_screens,
                                                               .indicators = *m_indicators,
                                                               .commands = *m_commands}))
    , m_playerDialogs(std::make_unique<NoticeDialogs>(core))
{
    // The settings receive both values only now, when all the collaborators have been built. That
    // is why makeLayout() takes the style as an argument, and why a collaborator must not read
    // either value from the settings in its constructor.
    m_playerSettings.GUIStyle = GUIStyle;
    m_playerSettings.colorTheme = colorTheme;
    // Last, because the wiring takes pointers to the collaborators and so needs them to exist.
    wireCollaborators();
}

// Called from the constructor's member list to build m_session, so it may use only members that
// are declared before m_session.
RunRecords MirnakMenu::runRecords()
{
    return {.core = m_core,
            .service = m_mainDM,
            .playerSetup = m_player,
            .settings = m_playerSettings,
            .user = m_userInfo};
}

// Collaborators that cannot hold references to each other, or need not, are joined here. The raw
// pointers stay valid because the unique_ptr members are filled once, in the constructor, and not
// replaced. Where a lambda calls the captured object that is also named as the receiver, Qt drops
// the connection when that object is destroyed. Several slots on one signal run in the order in
// which they are connected here, so moving lines can change behaviour.
void MirnakMenu::wireCollaborators()
{
    // What a collaborator decides, the controller passes on to the one that acts on it.
    SessionLifecycle *session = m_session.get();
    const MasterTimer *timer = m_masterTimer.get();
    ChannelCoordinator *channelList = m_channelList.get();
    PlayDispatch *playback = m_playback.get();
    Screens *screens = m_screens.get();
    Notices *notices = m_notices.get();
    const LocalSettings *local = m_localSettings.get();
    OnVideoIndicators *indicators = m_indicators.get();
    StartupLogin *login = m_login.get();
    StartupFlow *startup = m_startup.get();

    connect(session, &SessionLifecycle::terminationDue, this, &MirnakMenu::terminationDue);
    connect(session, &SessionLifecycle::connectionProtocolChanged, m_localSettings.get(),
            &LocalSettings::updateConnectionProtocol);
    // The end of the viewing time is the one case that passes false; the user panel and the login,
    // further down, leave the argument at its default.
    connect(session, &SessionLifecycle::viewingTimeEnded, notices,
            [notices] { notices->showDemoUserMsg(false); });

    // The clock moves the guide on only while the guide is shown. There is no null test, so a
    // layout whose isGuideShown() is true must also return a guide.
    connect(timer, &MasterTimer::clockAdvanced, this, [this] {
        if (isEpgPanelVisible())
            guide()->updateTime();
    });
    // Passed on as this class's own signal. The player is connected to it in initializeMenu(), so
    // ticks before that call do not reach the player through it.
    connect(timer, &MasterTimer::tick, this, &MirnakMenu::masterTimerEvent);
    connect(timer, &MasterTimer::stopPlaybackDue, playback, &PlayDispatch::stopPlayback);
    // False means without the restart notice, unlike the `restart` lambda below, which passes
    // true.
    connect(timer, &MasterTimer::restartDue, session, [session] { session->restartPlayer(false); });

    connect(channelList, &ChannelCoordinator::corePlayerLoaded, this,
            &MirnakMenu::corePlayerLoadedEvent);
    connect(channelList, &ChannelCoordinator::channelListLoaded, this,
            &MirnakMenu::channelListLoadedEvent);
    // ChannelCoordinator is built before Screens, which takes a reference to it, so it cannot be
    // given one in return and asks for splash, presentation and focus by signal. PlayDispatch,
    // also built before Screens, does the same below.
    connect(channelList, &ChannelCoordinator::listCreated, screens, &Screens::hideSplash);
    connect(channelList, &ChannelCoordinator::presentWanted, screens, &Screens::present);
    connect(channelList, &ChannelCoordinator::focusWanted, screens, &Screens::setFocus);
    connect(channelList, &ChannelCoordinator::itemInfoDue, indicators,
            &OnVideoIndicators::showPlayItemInfo);
    connect(channelList, &ChannelCoordinator::previewEnded, playback, &PlayDispatch::stopPlayback);

    connect(playback, &PlayDispatch::presentWanted, screens, &Screens::present);
    connect(playback, &PlayDispatch::panelsShown, screens, &Screens::resizeComponents);
    connect(playback, &PlayDispatch::focusWanted, screens, &Screens::setFocus);
    connect(playback, &PlayDispatch::playingItemIndicated, indicators,
            &OnVideoIndicators::showPlayItemInfo);

    // The layout is connected first, so it has changed its language by the time refocusUserPanel()
    // runs.
    connect(local, &LocalSettings::languageChanged, m_layout.get(), &Layout::languageChange);
    connect(local, &LocalSettings::languageChanged, screens, &Screens::refocusUserPanel);
    // The guide may not exist yet when settings are applied, hence the test. It gets its flag
    // before the layout applies the settings, so whatever applySettings() does with the guide
    // finds the new value.
    connect(local, &LocalSettings::settingsApplied, m_layout.get(), [this] {
        if (Guide *guide = this->guide())
            guide->setEpgTimeDeltaOn(m_playerSettings.epgTimeDeltaOn_);
        m_layout->applySettings();
    });
    connect(local, &LocalSettings::fontSizeChanged, screens, &Screens::resizeComponents);

    // Shared by the user panel, the user settings and the notices, whose restarts all come with
    // the notice.
    const auto restart = [session] { session->restartPlayer(true); };
    connect(screens, &Screens::captionsRelayoutDue, indicators, &OnVideoIndicators::resizeCCInfo);

    UserPanelOwner *userPanel = m_userPanel.get();
    connect(userPanel, &UserPanelOwner::restartWanted, session, restart);
    connect(userPanel, &UserPanelOwner::logoutWanted, session,
            &SessionLifecycle::logoutAndRestartAlert);
    connect(userPanel, &UserPanelOwner::stopPlaybackDue, playback, &PlayDispatch::stopPlayback);
    connect(userPanel, &UserPanelOwner::settingsReloaded, screens, &Screens::refocusUserPanel);
    connect(userPanel, &UserPanelOwner::focusWanted, screens, &Screens::setFocus);
    connect(userPanel, &UserPanelOwner::demoNoticeDue, notices,
            [notices] { notices->showDemoUserMsg(); });
    // Tied to the session and not to the panel's own logoutWanted, so that a logout begun
    // elsewhere, such as from a notice, removes the panel too.
    connect(session, &SessionLifecycle::loggingOut, userPanel, &UserPanelOwner::removeUserPanel);

    connect(login, &StartupLogin::playbackStopWanted, playback, &PlayDispatch::stopPlayback);
    connect(login, &StartupLogin::posterReceived, this,
            [this](const QString &address) { m_player.processPoster(address); });
    connect(login, &StartupLogin::demoNoticeWanted, notices,
            [notices] { notices->showDemoUserMsg(); });
    // A layout may have no channel bar, in which case the choice of the demo needs nothing here.
    connect(login, &StartupLogin::demoChosen, m_layout.get(), [this] {
        if (ChannelBar *bar = m_layout->channelBar())
            bar->onUserChanged();
    });
    connect(m_userSettings.get(), &StartupUserSettings::restartWanted, session, restart);

    connect(notices, &Notices::restartWanted, session, restart);
    connect(notices, &Notices::logoutWanted, session, &SessionLifecycle::logoutAndRestartAlert);
    // Two signals of the notices steer the start-up: closing a notice lets it continue, while
    // showing the demo notice completes it without the screens. Notices is built before
    // StartupFlow, which takes a reference to it, so the way back has to be a signal.
    connect(notices, &Notices::noticeClosed, startup, &StartupFlow::continueAfterNotice);
    connect(notices, &Notices::loginWanted, login, &StartupLogin::showLoginScreen);
    connect(notices, &Notices::userPanelWanted, userPanel, &UserPanelOwner::showUserPanel);
    connect(notices, &Notices::demoNoticeShown, startup, &StartupFlow::completeWithoutScreens);

    const Layout *layout = m_layout.get();
    connect(layout, &Layout::playItem, playback, &PlayDispatch::onPlayItem);
    connect(layout, &Layout::focusWanted, screens, &Screens::setFocus);

    // Whatever gives a command, it is carried out in one place.
    const auto run = [commands = m_commands.get()](const CommandCall &call) {
        commands->run(call);
    };
    // Four sources share this lambda: the layout, the menu context, the notices and the first
    // screen. A new source of commands should be connected to it as well, so that UserCommands
    // stays the one place that carries them out.
    connect(layout, &Layout::commandGiven, this, run);
    connect(m_menuContext.get(), &MenuContext::commandChosen, this, run);
    connect(notices, &Notices::commandWanted, this, run);
    connect(m_firstScreen.get(), &FirstScreen::commandWanted, this, run);

    const MenuContext *menu = m_menuContext.get();
    connect(menu, &MenuContext::menuLoaded, this, &MirnakMenu::menuLoadedEvent);
    connect(menu, &MenuContext::updaterWanted, session, &SessionLifecycle::startPlayerUpdater);
    connect(menu, &MenuContext::terminationWanted, session, &SessionLifecycle::terminatePlayer);
    connect(menu, &MenuContext::focusWanted, screens, &Screens::setFocus);
    // LocalSettings is built long before StartupFlow and is given no reference to it, so it learns
    // by signal whether the start-up is complete.
    connect(startup, &StartupFlow::completeChanged, m_localSettings.get(),
            &LocalSettings::setStartupComplete);
    // StartupFlow's own signal comes back to it through the relay in the next line.
    // onFirstScreenShown() thus runs whichever source reports the first screen: the channel list,
    // the start-up itself or the set-top box layout. Nothing here filters repeats, so the slot is
    // called once for each report.
    connect(startup, &StartupFlow::corePlayerLoaded, this, &MirnakMenu::corePlayerLoadedEvent);
    connect(this, &MirnakMenu::corePlayerLoadedEvent, startup, &StartupFlow::onFirstScreenShown);
    connect(this, &MirnakMenu::menuLoadedEvent, startup, &StartupFlow::onMenuLoaded);
    connect(this, &MirnakMenu::channelListLoadedEvent, startup, &StartupFlow::onChannelListLoaded);
    wireLayout();
}

// Connects the signals that only one of the two layout classes has. The casts pick the class by
// the object itself and not by GUIStyle, so they agree with what makeLayout() built.
void MirnakMenu::wireLayout()
{
    if (const auto *stb = qobject_cast<const SetTopBoxLayout *>(m_layout.get())) {
        // A third source of the first-screen signal, besides the channel list and the start-up;
        // the web layout has none of its own here.
        connect(stb, &SetTopBoxLayout::corePlayerLoaded, this, &MirnakMenu::corePlayerLoadedEvent);
        return;
    }
    const auto *web = qobject_cast<const WebLayout *>(m_layout.get());
    // makeLayout() builds no third class, so the cast succeeds today. The check leaves the method
    // otherwise, before a null sender could reach connect().
    ORVELIN_CHECK(web, return);
    Screens *screens = m_screens.get();
    ChannelCoordinator *channelList = m_channelList.get();
    connect(web, &WebLayout::panelsMoved, screens, &Screens::resizeComponents);
    connect(web, &WebLayout::panelsToggleWanted, screens, &Screens::toggleChannelForm);
    connect(web, &WebLayout::disabledChannelClicked, channelList,
            &ChannelCoordinator::disabledChannelClicked);
    connect(web, &WebLayout::channelListRefreshWanted, channelList,
            &ChannelCoordinator::refreshChannelList);
}

// Defaulted here and not in the header, which only forward-declares the collaborators: unique_ptr
// needs the complete type to delete its object. The header of a new collaborator must therefore be
// included in this file.
MirnakMenu::~MirnakMenu() = default;

// To be called once, after construction. A second call would connect the timer again, and each
// tick would then reach the player twice.
void MirnakMenu::initializeMenu()
{
    // The player gets its partners and its timer before start(), because the start-up may already
    // make use of the player. m_playerScreens and m_playerDialogs serve no other purpose in this
    // class than to be handed over here.
    m_player.setJexMenu(
        {*m_session, *m_playback, *m_channelList, *m_playerScreens, *m_playerDialogs});
    connect(this, &MirnakMenu::masterTimerEvent, &m_player, &LumaroMediaPlayback::onMasterTimer);
    m_startup->start();
}

// Asked of the layout on every call and not kept, since the guide can appear later than the
// layout. Callers have to allow for null, as the settingsApplied connection does.
Guide *MirnakMenu::guide() const
{
    return m_layout->guide();
}

// The values are given by position, so their order must match the fields of GuideContext; the
// player fills the last three. This runs while m_layout is being built, so `*this` is handed out
// half made. The layout must not call back through it in its constructor: processKbEvent(), for
// one, would use m_menuContext, which does not exist at that point.
GuideContext MirnakMenu::guideContext()
{
    return {m_core,         *this,    m_playerSettings, m_userInfo,
            m_ctrlChannels, m_player, m_player,         m_player};
}

// The start-up flow holds the answer; no copy is kept here that could fall out of step with it.
bool MirnakMenu::playerFullyLoaded() const
{
    return m_startup->playerFullyLoaded();
}

// Direct calls take the same way as the restart signals wired above, so the session's end is
// handled in one place.
void MirnakMenu::restartPlayer(bool withNotice)
{
    m_session->restartPlayer(withNotice);
}

// The program is not left here. SessionLifecycle announces the end by terminationDue, which
// wireCollaborators() passes on as this class's own signal for the application to act on.
void MirnakMenu::terminatePlayer()
{
    m_session->terminatePlayer();
}

void MirnakMenu::setAppActive(bool active)
{
    m_masterTimer->setAppActive(active);
}

bool MirnakMenu::isEpgPanelVisible() const
{
    return m_layout->isGuideShown();
}

KeyState MirnakMenu::keyState()
{
    return {.layout = *m_layout, .settings = m_playerSettings, .agent = m_core.agent};
}

// MenuContext is not given UserCommands, which is built after it and takes a reference to it. A
// command it chooses therefore comes back through commandChosen and is run by the connection in
// wireCollaborators().
bool MirnakMenu::processKbEvent(KeyContext context, KeyEvent &event)
{
    return m_menuContext->processKbEvent(context, event);
}

// Not a plain question, for all its name: the answer is the result of giveKeysToWindow(), and the
// method is not const. Treat a call as one that may change where keys go, and do not add one
// merely to look.
bool MirnakMenu::isPopupVisible()
{
    return m_screens->giveKeysToWindow();
}

QString MirnakMenu::getDisabledChannelInfoMsg(bool isDemoReg) const
{
    return m_channelList->getDisabledChannelInfoMsg(isDemoReg);
}

int MirnakMenu::getAudioLangCount() const
{
    return m_layout->getAudioLangCount();
}

// This and the two methods below call UserCommands directly, without a signal, yet run the same
// commands that keys and menus lead to. A change to a command in UserCommands thus holds for the
// guide's requests too.
void MirnakMenu::showControlMenu()
{
    m_commands->run(UserCommand::ControlMenu);
}

void MirnakMenu::showChannelList()
{
    m_commands->run(UserCommand::ChannelList);
}

// The tab travels as the argument of the command and is passed on as it is; the two commands above
// have none.
void MirnakMenu::showUserPanelTab(int tab)
{
    m_commands->run(UserCommand::UserPanel, tab);
}

} // namespace orvelin
