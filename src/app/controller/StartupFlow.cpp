#include "app/controller/StartupFlow.h"

#include "account/Login.h"
#include "account/RememberedLogin.h"
#include "app/AppTrace.h"
#include "app/MirnakMenu.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/MasterTimer.h"
#include "app/controller/Notices.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/Screens.h"
#include "app/controller/SessionLifecycle.h"
#include "app/layouts/Layout.h"
#include "app/settings/ServiceSettings.h"
#include "app/settings/StartupChoices.h"
#include "app/windows/NewInterfaceDialog.h"
#include "core/AgentTraits.h"
#include "core/AlertDialog.h"
#include "core/MessageNotification.h"
#include "core/MiscSettingsStorage.h"
#include "core/PlayerUrlArguments.h"
#include "core/funcs/Device.h"
#include "core/overlays/BusyOverlays.h"
#include "guide/Guide.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "player/LumaroMediaPlayback.h"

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

StartupFlow::StartupFlow(MirnakMenu &menu)
    : m_menu(menu)
    , m_bookmarkReference(PlayerUrlArguments(menu.core().host).getArgument("bmr"))
{
    ServiceClient &service = menu.mainDM();
    service.onLoaded(MainDM::OPN_getAppSettings, this, &StartupFlow::onGetAppSettings);
    service.onLoaded(MainDM::OPN_getLoginInfo2, this, &StartupFlow::onGetLoginInfoByToken);
    service.onLoaded(MainDM::OPN_getPlayerSettings, this, &StartupFlow::onGetPlayerSettings);

    // Most of these come again later in the run, when they mean nothing to the start-up.
    const auto in = [this](Phase phase, void (StartupFlow::*step)()) {
        return [=, this] {
            if (m_phase == phase)
                (this->*step)();
        };
    };
    const Layout *layout = &menu.layout();
    connect(layout, &Layout::channelsInitialized, this,
            in(Phase::Channels, &StartupFlow::onChannelsInitialized));
    connect(layout, &Layout::epgInitialized, this,
            in(Phase::GuideData, &StartupFlow::onEpgInitialized));
    connect(layout, &Layout::screensLoaded, this,
            in(Phase::Screens, &StartupFlow::onCheckForLoading));
    for (const auto shown : {&MirnakMenu::menuLoadedEvent, &MirnakMenu::channelListLoadedEvent})
        connect(&menu, shown, this, in(Phase::FirstScreen, &StartupFlow::completeSoon));
    connect(&menu, &MirnakMenu::corePlayerLoadedEvent, this, [this] {
        if (!isComplete())
            onCorePlayerLoaded();
    });
}

void StartupFlow::start()
{
    qCInfo(lcApp) << "Start-up phase:"
                  << "application settings";
    m_menu.mainDM()->getAppSettings(m_menu.core().agent.number, ownVersion(), playerType(),
                                    m_menu.playerSettings().languageForcedID);
}

// Application settings

void StartupFlow::onGetAppSettings(const Value &answer)
{
    if (!answer.isRecord())
        return m_menu.session().failWithConnectionError("14");

    redirectIfAsked(answer);
    const CoreContext &core = m_menu.core();
    PlayerSettingsVO &settings = m_menu.playerSettings();
    const bool compliant =
        applyAppSettings(settings, answer, core.agent.number, core.host.isPage());
    m_menu.player().processPoster(settings.poster1);
    if (compliant)
        checkForLoginInfo();
    else
        onVersionMismatch();
}

void StartupFlow::onVersionMismatch()
{
    Texts::setLocale(m_menu.core().agent.defaultLocale());
    m_menu.screens().hideSplash();
    if (!m_menu.core().host.isPage())
        return m_menu.session().startPlayerUpdater();

    const QString text = u"%1 [%2].\n\n%3"_s.arg(qtTrId("menu.playerVersionMismatch"),
                                                 m_menu.playerSettings().plrVersion,
                                                 qtTrId("menu.clearBrowserCache"));
    connect(AlertDialog::showWarning(text), &AlertDialog::closed, this,
            [this] { m_menu.session().restartPlayer(true); });
}

void StartupFlow::redirectIfAsked(const Value &answer)
{
    if (asksForRedirect(answer))
        m_menu.core().host.openAddress(UserInfoVO::REDIRECT_LINK, u"_self"_s);
}

// Login

void StartupFlow::checkForLoginInfo()
{
    enter(Phase::Login);
    const LoginModel login = RememberedLogin(m_menu.core()).load();
    if (login.token.isEmpty()) {
        m_menu.userInfo().setAsDemo();
        return showLoginScreen();
    }
    m_menu.mainDM()->getLoginInfo2(
        {.email = login.email,
         .loginToken = login.token,
         .userCookie = m_menu.session().userCookie(),
         .deviceCaps = GlobalFuncs::getDeviceCaps(m_menu.playerSettings()),
         .lastSessionID = login.sessionID});
}

void StartupFlow::showLoginScreen(bool registration)
{
    m_menu.screens().hideSplash();
    m_menu.playback().stopPlayback();
    removeLoginScreen();

    const CoreContext &core = m_menu.core();
    m_login = core.stage.popUps().create<Login>(Modality::Modal, core, m_menu.playerSettings());
    m_login->setShowCloseButton(!registration
                                && m_menu.userInfo().userMode() > UserInfoVO::USER_MODE_DEMO);
    m_login->setBookmarkReference(m_bookmarkReference);

    connect(m_login, &Login::preLoginSuccess, this, [this] {
        m_menu.setPlayerFullyLoaded(false);
        m_login->hide();
        m_menu.screens().showSplash();
    });
    connect(m_login, &Login::loginSuccess, this,
            [this](const DataLoadedEvent &event) { onLoginSuccess(event.result); });
    connect(m_login, &Login::posterReceived, &m_menu.player(), &LumaroMediaPlayback::processPoster);
    connect(m_login, &Login::showDemo, this, &StartupFlow::onDemoChosen);
    connect(m_login, &Login::loginClose, this, [this] {
        removeLoginScreen();
        if (!m_menu.userInfo().isSubscribed())
            m_menu.notices().showDemoUserMsg();
    });

    m_menu.screens().present(m_login);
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
    m_menu.userInfo().copy(m_login->userInfo());
    removeLoginScreen();
    m_menu.screens().showSplash();
    m_menu.playback().stopPlayback();
    Timer::singleShot(kAfterWindowLogin, this, [this, answer] { onGetLoginInfoByToken(answer); });
}

void StartupFlow::onDemoChosen()
{
    m_menu.playback().stopPlayback();
    removeLoginScreen();
    if (m_menu.userInfo().isDemo())
        return m_menu.notices().showDemoUserMsg();
    m_menu.userInfo().setAsDemo();
    m_menu.layout().onUserChanged();
}

void StartupFlow::removeLoginScreen()
{
    if (Login *login = std::exchange(m_login, nullptr)) {
        login->disconnect(this);
        login->dispose();
        m_menu.core().stage.popUps().remove(login);
    }
}

void StartupFlow::onGetLoginInfoByToken(const Value &answer)
{
    if (answer.isNull())
        return m_menu.session().logoutAndRestart();
    // Not the service's verdict on the account, which must not cost the remembered login.
    if (UserInfoVO::isMalformedLoginAnswer(answer))
        return m_menu.session().failWithConnectionError("14");
    if (!answer["IS_ENABLED"].looselyEquals(1))
        return explainDisabledAccount(answer);

    m_menu.userInfo().setValues(answer);
    m_menu.session().saveSessioID(answer["SESSION_ID"].toString());
    m_menu.playerSettings().languageForcedID =
        forcedLanguageOf(PlayerUrlArguments(m_menu.core().host).getArgument("lang"));
    m_menu.localSettings().loadLocalSettings();

    if (!m_menu.userInfo().isSubscribed()) {
        onCorePlayerLoaded();
        playerLoadingCompleted();
        m_menu.notices().showMessage({});
    } else if (isFirstRun(m_menu.localSettings().stored())) {
        enter(Phase::InterfaceChoice);
        m_menu.screens().hideSplash();
        after(kStepPause, &StartupFlow::showNewInterfaceScreen);
    } else {
        getPlayerSettings();
    }
}

void StartupFlow::explainDisabledAccount(const Value &answer)
{
    m_menu.session().clearLoginInfo();
    m_menu.screens().hideSplash();
    const bool unconfirmed = !answer["CONFIRM_CODE"].toString().isEmpty();
    const QString reason =
        unconfirmed ? qtTrId("settings.notActivated") : qtTrId("settings.deactivated");
    const AlertDialog *box =
        AlertDialog::showInfo(reason + u' ' + m_menu.playerSettings().agentSupportEmail);
    connect(box, &AlertDialog::closed, this, [this, unconfirmed] {
        // Without the login window nothing at all would be left on screen.
        if (unconfirmed)
            checkForLoginInfo();
        else
            m_menu.session().logoutAndRestart();
    });
}

// Choice of interface

void StartupFlow::showNewInterfaceScreen()
{
    SettingsModel &user = m_menu.localSettings().user();
    if (user.colorTheme == VALUE_NOT_SET)
        user.colorTheme = COLOR_THEME_DARK;

    auto *dialog = m_menu.core().stage.popUps().create<NewInterfaceDialog>(Modality::Modal);
    connect(dialog, &NewInterfaceDialog::closeDialog, this, [this](const auto &choice) {
        closeNewInterfaceDialog(choice);
        m_menu.screens().showSplash();
        getPlayerSettings();
    });
    connect(dialog, &NewInterfaceDialog::restartPlayer, this, [this](const auto &choice) {
        closeNewInterfaceDialog(choice);
        m_menu.session().restartPlayer(true);
    });
    m_menu.screens().present(dialog);
    dialog->setParams(m_menu.getGUIStyle(),
                      user.mobileMode2 == 1 ? GUI_STYLE_STB_TOUCH : user.GUIStyle, user.colorTheme);
}

void StartupFlow::closeNewInterfaceDialog(const NewInterfaceDialogCloseEvent &choice)
{
    SettingsModel &user = m_menu.localSettings().user();
    const bool touch = choice.GUIStyle == GUI_STYLE_STB_TOUCH;
    user.GUIStyle = touch ? GUI_STYLE_STB : choice.GUIStyle;
    user.mobileMode2 = touch ? 1 : 0;
    user.colorTheme = choice.colorTheme;
    m_menu.localSettings().save();
    m_menu.screens().resizeComponents();
}

// Player settings, channels and guide

void StartupFlow::getPlayerSettings()
{
    enter(Phase::PlayerSettings);
    const SessionLifecycle &session = m_menu.session();
    if (session.sessionID().trimmed().isEmpty())
        return after(kPollInterval, &StartupFlow::getPlayerSettings);

    const PlayerUrlArguments arguments(m_menu.core().host);
    PlayerSettingsVO &settings = m_menu.playerSettings();
    settings.agentCode = arguments.getArgument("agc");
    m_getPlayerSettingsTime = Clock::uptime();
    m_menu.mainDM()->getPlayerSettings({.bypassKey = arguments.getArgument("bypasskey"),
                                        .userCookie = session.userCookie(),
                                        .sessionID = session.sessionID(),
                                        .agent = m_menu.core().agent.number,
                                        .version = ownVersion(),
                                        .playerType = playerType(),
                                        .forcedLanguage = settings.languageForcedID});
}

void StartupFlow::onGetPlayerSettings(const Value &answer)
{
    redirectIfAsked(answer);
    if (!applyPlayerSettings(m_menu.playerSettings(), answer,
                             Clock::uptime() - m_getPlayerSettingsTime))
        return m_menu.session().failWithConnectionError("14");
    enter(Phase::Channels);
    m_menu.layout().loadChannels();
}

void StartupFlow::onChannelsInitialized()
{
    const UserInfoVO &user = m_menu.userInfo();
    const ControlChannels &channels = m_menu.ctrlChannels();
    MiscSettingsStorage &misc = m_menu.core().miscSettings;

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
    m_menu.layout().showStartChannel(startChannelID);
}

void StartupFlow::onEpgInitialized()
{
    enter(Phase::Screens);
    m_menu.screens().hideSplash();
    m_menu.screens().showSplash();
    m_menu.localSettings().loadLocalSettings();
    m_menu.layout().onGuideInitialized();
    m_menu.localSettings().setMediaPlaybackPars();
    m_menu.masterTimer().start();
}

// The first screen

void StartupFlow::onCheckForLoading()
{
    const UserInfoVO &user = m_menu.userInfo();
    if (user.isDemo())
        return Timer::singleShot(kBeforeDemoLogin, this, [this] { showLoginScreen(); });
    if (!user.isSubscribed() && !m_menu.notices().hasShownDemoNotice())
        return Timer::singleShot(kStepPause, this, [this] { m_menu.notices().showDemoUserMsg(); });
    if (!m_menu.layout().isLoaded())
        return after(kPollInterval, &StartupFlow::onCheckForLoading);

    enter(Phase::FirstScreen);
    m_menu.session().requestServerLabels();
    if (!user.isSubscribed())
        return m_menu.screens().hideSplash();
    if (!m_bookmarkReference.isEmpty() || m_autoContinueLastItem)
        return after(kStepPause, &StartupFlow::playOnStartup);
    if (m_menu.playerSettings().newPlayerAvailable)
        return newPlayerAvailableAlert();

    const int option = m_menu.localSettings().user().startupOption;
    const bool hasMenu = m_menu.playerSettings().flashVersionNum_() > kLastWebOnlyRuntime;
    if (option == STARTUP_SHOW_CHANNELS) {
        m_menu.channels().setChannelListModalTransparency();
        m_menu.showChannelList();
    } else if (option == STARTUP_SHOW_MENU && hasMenu) {
        m_menu.showControlMenu();
    } else {
        emit corePlayerLoaded();
        completeSoon();
    }
}

void StartupFlow::newPlayerAvailableAlert()
{
    PlayerSettingsVO &settings = m_menu.playerSettings();
    m_menu.screens().hideSplash();
    settings.newPlayerAvailable = false;
    if (!settings.newPlayerInstall) {
        return m_menu.notices().showPlayerMessage(settings.newPlayerMessage,
                                                  [this] { continueLoadingPlayer(); });
    }

    const auto *question =
        MessageNotification::ask(qtTrId("alert.header.attention"), settings.newPlayerMessage);
    connect(question, &MessageNotification::noClickEvent, this,
            &StartupFlow::continueLoadingPlayer);
    connect(question, &MessageNotification::yesClickEvent, this, [this] {
        if (m_menu.core().host.isPage())
            continueLoadingPlayer();
        else
            m_menu.session().startPlayerUpdater();
    });
    if (settings.newPlayerMessageDefaultButton != 0)
        Focus::set(question->btnNo());
}

void StartupFlow::continueLoadingPlayer()
{
    m_menu.screens().showSplash();
    onCheckForLoading();
}

void StartupFlow::playOnStartup()
{
    const QString bookmark = std::exchange(m_bookmarkReference, {});
    const bool resumes = std::exchange(m_autoContinueLastItem, false);
    if (Guide *guide = m_menu.guide(); guide && !bookmark.isEmpty())
        guide->playBookmarkByGUID(bookmark);
    else if (guide && resumes)
        guide->playLastUnfinishedItem();
    onCorePlayerLoaded();
    playerLoadingCompleted();
}

void StartupFlow::continueAfterNotice()
{
    m_menu.screens().setFocus();
    if (!m_bookmarkReference.isEmpty())
        playOnStartup();
    else if (m_menu.localSettings().defaults())
        openStartupScreen();
    else
        getPlayerSettings();
}

void StartupFlow::openStartupScreen()
{
    const int option = m_menu.localSettings().user().startupOption;
    if (option == STARTUP_SHOW_CHANNELS)
        m_menu.showChannelList();
    else if (option == STARTUP_SHOW_MENU)
        m_menu.showControlMenu();
    else
        m_menu.layout().showChannelPanel();
}

void StartupFlow::completeWithoutScreens(Timer::Duration delay)
{
    onCorePlayerLoaded();
    after(delay, &StartupFlow::playerLoadingCompleted);
}

void StartupFlow::onCorePlayerLoaded()
{
    m_menu.layout().onCorePlayerLoaded();
}

void StartupFlow::enter(Phase phase)
{
    static constexpr const char *kNames[] = {
        "application settings", "login",   "interface choice", "player settings", "channels",
        "guide data",           "screens", "first screen",     "complete",
    };
    static_assert(std::size(kNames) == size_t(Phase::Complete) + 1);
    if (std::exchange(m_phase, phase) != phase)
        qCInfo(lcApp) << "Start-up phase:" << kNames[int(phase)];
}

void StartupFlow::completeSoon()
{
    after(kStepPause, &StartupFlow::playerLoadingCompleted);
}

void StartupFlow::playerLoadingCompleted()
{
    const QString message = m_menu.userInfo().playerMessage();
    const bool wasComplete = isComplete();
    enter(Phase::Complete);
    if (!wasComplete && !message.isEmpty()) {
        Timer::singleShot(kBeforePlayerMessage, this, [this, message] {
            m_menu.notices().showPlayerMessage(message,
                                               [this] { m_menu.screens().resizeComponents(); });
        });
    }
    m_menu.setPlayerFullyLoaded(true);
    m_menu.screens().hideSplash();
    m_menu.isPopupVisible();
}

void StartupFlow::after(Timer::Duration delay, void (StartupFlow::*step)())
{
    Timer::singleShot(delay, this, [this, step] { (this->*step)(); });
}

QString StartupFlow::ownVersion() const
{
    return m_menu.core().host.isPage() ? PlayerSettingsVO::playerVersion
                                       : PlayerSettingsVO::apkPlayerVersion;
}

int StartupFlow::playerType() const
{
    return m_menu.core().host.isPage() ? PLAYER_TYPE_FLASH : PLAYER_TYPE_ANDROID;
}

} // namespace orvelin
