#include "app/controller/StartupFlow.h"

#include "account/Login.h"
#include "account/RememberedLogin.h"
#include "account/UserInfoVO.h"
#include "app/AppTrace.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/MasterTimer.h"
#include "app/controller/Notices.h"
#include "app/controller/PageBookmark.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/Screens.h"
#include "app/controller/SessionLifecycle.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "app/settings/ServiceSettings.h"
#include "app/settings/StartupChoices.h"
#include "app/windows/NewInterfaceDialog.h"
#include "channels/ControlChannels.h"
#include "core/AgentTraits.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/MessageNotification.h"
#include "core/MiscSettingsStorage.h"
#include "core/PlayerSettingsVO.h"
#include "core/PlayerUrlArguments.h"
#include "core/ServiceClient.h"
#include "core/funcs/Device.h"
#include "core/overlays/BusyOverlays.h"
#include "guide/Guide.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "player/VideoView.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kAfterWindowLogin = 50ms;
constexpr auto kBeforeDemoLogin = 70ms;
constexpr auto kStepPause = 100ms;
constexpr auto kBeforePlayerMessage = 110ms;
constexpr auto kPollInterval = 300ms;

int forcedLanguageOf(const QString &lang)
{
    return lang == u"lt" ? LANGUAGE_LT : lang == u"en" ? LANGUAGE_EN : VALUE_NOT_SET;
}

bool isFirstRun(const SettingsModel &stored)
{
    return stored.GUIStyle == VALUE_NOT_SET
           || (stored.GUIStyle == GUI_STYLE_WEB && stored.colorTheme == VALUE_NOT_SET);
}

} // namespace

StartupFlow::StartupFlow(const Parts &parts)
    : m_parts(parts)
{
    ServiceClient &service = parts.run.service;
    service.onLoaded(MainDM::OPN_getAppSettings, this, &StartupFlow::onGetAppSettings);
    service.onLoaded(MainDM::OPN_getLoginInfo2, this, &StartupFlow::onGetLoginInfoByToken);
    service.onLoaded(MainDM::OPN_getPlayerSettings, this, &StartupFlow::onGetPlayerSettings);

    // Most of these come again later in the run, when they mean nothing to the start-up.
    const Layout *layout = &parts.layout;
    connect(layout, &Layout::channelsInitialized, this,
            in(Phase::Channels, &StartupFlow::onChannelsInitialized));
    connect(layout, &Layout::epgInitialized, this,
            in(Phase::GuideData, &StartupFlow::onEpgInitialized));
    connect(layout, &Layout::screensLoaded, this,
            in(Phase::Screens, &StartupFlow::onCheckForLoading));
    connect(layout, &Layout::readyForKeys, this, &StartupFlow::endLoadingForLayout);
    connect(&parts.run.core.busy, &BusyOverlays::stallConfirmed, this, &StartupFlow::acceptKeys);
}

void StartupFlow::start()
{
    qCInfo(lcApp) << "Start-up phase:"
                  << "application settings";
    m_parts.run.service->getAppSettings(m_parts.run.core.agent.number, ownVersion(), playerType(),
                                        m_parts.run.settings.languageForcedID);
}

void StartupFlow::onFirstScreenShown()
{
    if (!isComplete())
        onCorePlayerLoaded();
}

void StartupFlow::onMenuLoaded()
{
    m_menuLoaded = true;
    if (m_phase == Phase::FirstScreen)
        completeSoon();
}

void StartupFlow::onChannelListLoaded()
{
    m_channelListLoaded = true;
    if (m_phase == Phase::FirstScreen)
        completeSoon();
}

void StartupFlow::acceptKeys()
{
    m_playerFullyLoaded = true;
    // A start-up that has stalled holds nothing back any more.
    m_parts.run.core.unsavedChanges.release();
}

void StartupFlow::endLoadingForLayout()
{
    acceptKeys();
    m_parts.screens.hideSplash();
    m_parts.screens.giveKeysToWindow();
}

// Application settings

void StartupFlow::onGetAppSettings(const Value &answer)
{
    if (!answer.isRecord())
        return m_parts.session.failWithConnectionError("14");

    redirectIfAsked(answer);
    const CoreContext &core = m_parts.run.core;
    PlayerSettingsVO &settings = m_parts.run.settings;
    const bool compliant =
        applyAppSettings(settings, answer, core.agent.number, core.host.isPage());
    m_parts.playerView.processPoster(settings.poster1);
    if (compliant)
        checkForLoginInfo();
    else
        onVersionMismatch();
}

void StartupFlow::onVersionMismatch()
{
    Texts::setLocale(m_parts.run.core.agent.defaultLocale());
    m_parts.screens.hideSplash();
    if (!m_parts.run.core.host.isPage())
        return m_parts.session.startPlayerUpdater();

    const QString text =
        u"%1 [%2].\n\n%3"_s.arg(qtTrId("menu.playerVersionMismatch"),
                                m_parts.run.settings.plrVersion, qtTrId("menu.clearBrowserCache"));
    connect(AlertDialog::showWarning(text), &AlertDialog::closed, this,
            [this] { m_parts.session.restartPlayer(true); });
}

void StartupFlow::redirectIfAsked(const Value &answer)
{
    if (asksForRedirect(answer))
        m_parts.run.core.host.openAddress(UserInfoVO::REDIRECT_LINK, u"_self"_s);
}

// Login

void StartupFlow::checkForLoginInfo()
{
    enter(Phase::Login);
    const LoginModel login = RememberedLogin(m_parts.run.core).load();
    if (login.token.isEmpty()) {
        m_parts.run.user.setAsDemo();
        return showLoginScreen();
    }
    m_parts.run.service->getLoginInfo2(
        {.email = login.email,
         .loginToken = login.token,
         .userCookie = m_parts.session.userCookie(),
         .deviceCaps = GlobalFuncs::getDeviceCaps(m_parts.run.settings),
         .lastSessionID = login.sessionID});
}

void StartupFlow::showLoginScreen(bool registration)
{
    m_parts.screens.hideSplash();
    m_parts.playback.stopPlayback();
    removeLoginScreen();

    const CoreContext &core = m_parts.run.core;
    m_login = core.stage.popUps().create<Login>(Modality::Modal, core, m_parts.run.settings);
    m_login->setShowCloseButton(!registration
                                && m_parts.run.user.userMode() > UserInfoVO::USER_MODE_DEMO);
    m_login->setBookmarkReference(m_parts.bookmark.reference);

    connect(m_login, &Login::preLoginSuccess, this, [this] {
        m_playerFullyLoaded = false;
        m_login->hide();
        m_parts.screens.showSplash();
    });
    connect(m_login, &Login::loginSuccess, this,
            [this](const DataLoadedEvent &event) { onLoginSuccess(event.result); });
    connect(m_login, &Login::posterReceived, this,
            [this](const QString &address) { m_parts.playerView.processPoster(address); });
    connect(m_login, &Login::showDemo, this, &StartupFlow::onDemoChosen);
    connect(m_login, &Login::loginClose, this, [this] {
        removeLoginScreen();
        if (!m_parts.run.user.isSubscribed())
            m_parts.notices.showDemoUserMsg();
    });

    m_parts.screens.present(m_login);
    if (registration)
        m_login->showRegScreen();
}

Login *StartupFlow::loginWindow() const
{
    return m_login && m_login->isVisible() ? m_login.data() : nullptr;
}

void StartupFlow::onLoginSuccess(const Value &answer)
{
    enter(Phase::Login);
    m_parts.run.user.copy(m_login->userInfo());
    removeLoginScreen();
    m_parts.screens.showSplash();
    m_parts.playback.stopPlayback();
    Timer::singleShot(kAfterWindowLogin, this, [this, answer] { onGetLoginInfoByToken(answer); });
}

void StartupFlow::onDemoChosen()
{
    m_parts.playback.stopPlayback();
    removeLoginScreen();
    if (m_parts.run.user.isDemo())
        return m_parts.notices.showDemoUserMsg();
    m_parts.run.user.setAsDemo();
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->onUserChanged();
}

void StartupFlow::removeLoginScreen()
{
    if (Login *login = std::exchange(m_login, nullptr)) {
        login->disconnect(this);
        login->dispose();
        m_parts.run.core.stage.popUps().remove(login);
    }
}

void StartupFlow::onGetLoginInfoByToken(const Value &answer)
{
    if (answer.isNull())
        return m_parts.session.logoutAndRestart();
    // Not the service's verdict on the account, which must not cost the remembered login.
    if (UserInfoVO::isMalformedLoginAnswer(answer))
        return m_parts.session.failWithConnectionError("14");
    if (!answer["IS_ENABLED"].looselyEquals(1))
        return explainDisabledAccount(answer);

    m_parts.run.user.setValues(answer);
    m_parts.session.saveSessioID(answer["SESSION_ID"].toString());
    m_parts.run.settings.languageForcedID =
        forcedLanguageOf(PlayerUrlArguments(m_parts.run.core.host).getArgument("lang"));
    m_parts.localSettings.loadLocalSettings();

    if (!m_parts.run.user.isSubscribed()) {
        onCorePlayerLoaded();
        playerLoadingCompleted();
        m_parts.notices.showMessage({});
    } else if (isFirstRun(m_parts.localSettings.stored())) {
        enter(Phase::InterfaceChoice);
        m_parts.screens.hideSplash();
        after(kStepPause, &StartupFlow::showNewInterfaceScreen);
    } else {
        getPlayerSettings();
    }
}

void StartupFlow::explainDisabledAccount(const Value &answer)
{
    m_parts.session.clearLoginInfo();
    m_parts.screens.hideSplash();
    const bool unconfirmed = !answer["CONFIRM_CODE"].toString().isEmpty();
    const QString reason =
        unconfirmed ? qtTrId("settings.notActivated") : qtTrId("settings.deactivated");
    const AlertDialog *box =
        AlertDialog::showInfo(reason + u' ' + m_parts.run.settings.agentSupportEmail);
    connect(box, &AlertDialog::closed, this, [this, unconfirmed] {
        // Without the login window nothing at all would be left on screen.
        if (unconfirmed)
            checkForLoginInfo();
        else
            m_parts.session.logoutAndRestart();
    });
}

// Choice of interface

void StartupFlow::showNewInterfaceScreen()
{
    SettingsModel &userSettings = m_parts.localSettings.userSettings();
    if (userSettings.colorTheme == VALUE_NOT_SET)
        userSettings.colorTheme = COLOR_THEME_DARK;

    auto *dialog = m_parts.run.core.stage.popUps().create<NewInterfaceDialog>(Modality::Modal);
    connect(dialog, &NewInterfaceDialog::closeDialog, this, [this](const auto &choice) {
        closeNewInterfaceDialog(choice);
        m_parts.screens.showSplash();
        getPlayerSettings();
    });
    connect(dialog, &NewInterfaceDialog::restartPlayer, this, [this](const auto &choice) {
        const SettingsModel before = m_parts.localSettings.userSettings();
        if (closeNewInterfaceDialog(choice))
            return m_parts.session.restartPlayer(true);
        // The restart would come back without the choice, which the user has been told: the
        // start goes on as it is.
        m_parts.localSettings.putBack(before);
        m_parts.screens.showSplash();
        getPlayerSettings();
    });
    m_parts.screens.present(dialog);
    dialog->setParams(m_parts.run.settings.GUIStyle,
                      userSettings.mobileMode2 == 1 ? GUI_STYLE_STB_TOUCH : userSettings.GUIStyle,
                      userSettings.colorTheme);
}

bool StartupFlow::closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice)
{
    SettingsModel &userSettings = m_parts.localSettings.userSettings();
    const bool touch = choice.GUIStyle == GUI_STYLE_STB_TOUCH;
    userSettings.GUIStyle = touch ? GUI_STYLE_STB : choice.GUIStyle;
    userSettings.mobileMode2 = touch ? 1 : 0;
    userSettings.colorTheme = choice.colorTheme;
    const bool saved = m_parts.localSettings.save();
    m_parts.screens.resizeComponents();
    return saved;
}

// Player settings, channels and guide

void StartupFlow::getPlayerSettings()
{
    enter(Phase::PlayerSettings);
    const SessionLifecycle &session = m_parts.session;
    if (session.sessionID().trimmed().isEmpty())
        return after(kPollInterval, &StartupFlow::getPlayerSettings);

    const PlayerUrlArguments arguments(m_parts.run.core.host);
    PlayerSettingsVO &settings = m_parts.run.settings;
    settings.agentCode = arguments.getArgument("agc");
    m_getPlayerSettingsTime = Clock::uptime();
    m_parts.run.service->getPlayerSettings({.bypassKey = arguments.getArgument("bypasskey"),
                                            .userCookie = session.userCookie(),
                                            .sessionID = session.sessionID(),
                                            .agent = m_parts.run.core.agent.number,
                                            .version = ownVersion(),
                                            .playerType = playerType(),
                                            .forcedLanguage = settings.languageForcedID});
}

void StartupFlow::onGetPlayerSettings(const Value &answer)
{
    redirectIfAsked(answer);
    if (!applyPlayerSettings(m_parts.run.settings, answer,
                             Clock::uptime() - m_getPlayerSettingsTime))
        return m_parts.session.failWithConnectionError("14");
    enter(Phase::Channels);
    m_parts.layout.loadChannels();
}

void StartupFlow::onChannelsInitialized()
{
    const UserInfoVO &user = m_parts.run.user;
    const ControlChannels &channels = m_parts.channels;
    MiscSettingsStorage &misc = m_parts.run.core.miscSettings;

    int startChannelID = channels.demoChannelID();
    if (user.isRegistered() || user.isSubscribed()) {
        startChannelID = misc.selectedChannelID > 0 ? misc.selectedChannelID
                                                    : channels.getFirstActiveChannelID();
    }
    if (user.isSubscribed() && std::exchange(misc.autoPlayLastItem, false)) {
        m_autoContinueLastItem = true;
        misc.saveItems();
    }
    enter(Phase::GuideData);
    m_parts.layout.showStartChannel(startChannelID);
}

void StartupFlow::onEpgInitialized()
{
    enter(Phase::Screens);
    m_parts.screens.hideSplash();
    m_parts.screens.showSplash();
    m_parts.localSettings.loadLocalSettings();
    if (GuidePanel *panel = m_parts.layout.guidePanel())
        panel->onGuideInitialized();
    m_parts.localSettings.setMediaPlaybackPars();
    m_parts.masterTimer.start();
}

// The first screen

void StartupFlow::onCheckForLoading()
{
    const UserInfoVO &user = m_parts.run.user;
    if (user.isDemo())
        return Timer::singleShot(kBeforeDemoLogin, this, [this] { showLoginScreen(); });
    if (!user.isSubscribed() && !m_parts.notices.hasShownDemoNotice())
        return Timer::singleShot(kStepPause, this, [this] { m_parts.notices.showDemoUserMsg(); });
    if (!m_parts.layout.isLoaded())
        return after(kPollInterval, &StartupFlow::onCheckForLoading);

    enter(Phase::FirstScreen);
    m_parts.session.requestServerLabels();
    if (!user.isSubscribed())
        return m_parts.screens.hideSplash();
    if (m_parts.bookmark.isWaiting() || m_autoContinueLastItem)
        return after(kStepPause, &StartupFlow::playOnStartup);
    if (m_parts.run.settings.newPlayerAvailable)
        return newPlayerAvailableAlert();

    const int option = m_parts.localSettings.userSettings().startupOption;
    const bool hasMenu = m_parts.run.settings.flashVersionNum_() > kLastWebOnlyRuntime;
    if (option == STARTUP_SHOW_CHANNELS) {
        m_parts.channelList.setChannelListModalTransparency();
        openChannelList();
        if (m_channelListLoaded)
            completeSoon();
    } else if (option == STARTUP_SHOW_MENU && hasMenu) {
        emit commandWanted({UserCommand::ControlMenu});
        if (m_menuLoaded)
            completeSoon();
    } else {
        emit corePlayerLoaded();
        completeSoon();
    }
}

void StartupFlow::newPlayerAvailableAlert()
{
    PlayerSettingsVO &settings = m_parts.run.settings;
    m_parts.screens.hideSplash();
    settings.newPlayerAvailable = false;
    if (!settings.newPlayerInstall) {
        return m_parts.notices.showPlayerMessage(settings.newPlayerMessage,
                                                 [this] { continueLoadingPlayer(); });
    }

    const auto *question =
        MessageNotification::ask(qtTrId("alert.header.attention"), settings.newPlayerMessage);
    connect(question, &MessageNotification::noClickEvent, this,
            &StartupFlow::continueLoadingPlayer);
    connect(question, &MessageNotification::yesClickEvent, this, [this] {
        if (m_parts.run.core.host.isPage())
            continueLoadingPlayer();
        else
            m_parts.session.startPlayerUpdater();
    });
    if (settings.newPlayerMessageDefaultButton != 0)
        Focus::set(question->btnNo());
}

void StartupFlow::continueLoadingPlayer()
{
    m_parts.screens.showSplash();
    onCheckForLoading();
}

void StartupFlow::playOnStartup()
{
    const QString bookmark = std::exchange(m_parts.bookmark.reference, {});
    const bool resumes = std::exchange(m_autoContinueLastItem, false);
    if (Guide *guide = m_parts.layout.guide(); guide && !bookmark.isEmpty())
        guide->playBookmarkByGUID(bookmark);
    else if (guide && resumes)
        guide->playLastUnfinishedItem();
    onCorePlayerLoaded();
    playerLoadingCompleted();
}

void StartupFlow::continueAfterNotice()
{
    m_parts.screens.setFocus();
    if (m_parts.bookmark.isWaiting())
        playOnStartup();
    else if (m_parts.localSettings.defaults())
        openStartupScreen();
    else
        getPlayerSettings();
}

void StartupFlow::openStartupScreen()
{
    const int option = m_parts.localSettings.userSettings().startupOption;
    if (option == STARTUP_SHOW_CHANNELS)
        openChannelList();
    else if (option == STARTUP_SHOW_MENU)
        emit commandWanted({UserCommand::ControlMenu});
    else if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->showChannelPanel();
}

void StartupFlow::openChannelList()
{
    // A list that the user has opened in the meantime stays open.
    if (!m_parts.channelList.visibleList())
        m_parts.channelList.toggleChannelListScreen();
}

void StartupFlow::completeWithoutScreens(Timer::Duration delay)
{
    onCorePlayerLoaded();
    after(delay, &StartupFlow::playerLoadingCompleted);
}

void StartupFlow::onCorePlayerLoaded()
{
    m_parts.layout.onCorePlayerLoaded();
}

void StartupFlow::enter(Phase phase)
{
    static constexpr const char *kNames[] = {
        "application settings", "login",   "interface choice", "player settings", "channels",
        "guide data",           "screens", "first screen",     "complete",
    };
    static_assert(std::size(kNames) == size_t(Phase::Complete) + 1);
    const bool wasComplete = isComplete();
    if (std::exchange(m_phase, phase) != phase)
        qCInfo(lcApp) << "Start-up phase:" << kNames[int(phase)];
    // From the login on, the start-up's own screens would cover a message box of the meantime.
    UnsavedChangeNotice &unsavedChanges = m_parts.run.core.unsavedChanges;
    if (phase == Phase::Login)
        unsavedChanges.hold();
    else if (phase == Phase::Complete)
        unsavedChanges.release();
    if (isComplete() != wasComplete)
        emit completeChanged(isComplete());
}

void StartupFlow::completeSoon()
{
    after(kStepPause, &StartupFlow::playerLoadingCompleted);
}

void StartupFlow::playerLoadingCompleted()
{
    const QString message = m_parts.run.user.playerMessage();
    const bool wasComplete = isComplete();
    enter(Phase::Complete);
    if (!wasComplete && !message.isEmpty()) {
        Timer::singleShot(kBeforePlayerMessage, this, [this, message] {
            m_parts.notices.showPlayerMessage(message,
                                              [this] { m_parts.screens.resizeComponents(); });
        });
    }
    m_playerFullyLoaded = true;
    m_parts.screens.hideSplash();
    m_parts.screens.giveKeysToWindow();
}

std::function<void()> StartupFlow::in(Phase phase, void (StartupFlow::*step)())
{
    return [=, this] {
        if (m_phase == phase)
            (this->*step)();
    };
}

void StartupFlow::after(Timer::Duration delay, void (StartupFlow::*step)())
{
    Timer::singleShot(delay, this, [this, step] { (this->*step)(); });
}

QString StartupFlow::ownVersion() const
{
    return m_parts.run.core.host.isPage() ? PlayerSettingsVO::playerVersion
                                          : PlayerSettingsVO::apkPlayerVersion;
}

int StartupFlow::playerType() const
{
    return m_parts.run.core.host.isPage() ? PLAYER_TYPE_FLASH : PLAYER_TYPE_ANDROID;
}

} // namespace orvelin
