#include "app/controller/Screens.h"

#include "account/Login.h"
#include "account/UserInfoVO.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/PlayDispatch.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/Layout.h"
#include "app/menu/ControlMenu.h"
#include "channels/ChannelListScreen.h"
#include "channels/ControlChannels.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Wording.h"
#include "core/overlays/BusyOverlays.h"
#include "core/overlays/JexSplashProgress.h"
#include "core/overlays/JexSplashScreen.h"
#include "core/overlays/VideoOverlays.h"
#include "guide/Guide.h"
#include "notices/Help.h"
#include "platform/host/Host.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"
#include "player/PlayerRequests.h"
#include "userpanel/UserPanel.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kPauseBeforeUserPanel = 50ms;
constexpr auto kPauseBeforeUserPanelTabs = 100ms;

const char *splashKeyOf(int tab)
{
    switch (tab) {
    case USER_PANEL_SUBSCRIPTION:
        return QT_TRID_NOOP("cmenu.splash.onSubscriptionOpen");
    case USER_PANEL_ABOUT:
        return QT_TRID_NOOP("cmenu.splash.onAboutOpen");
    case USER_SPEEDTEST:
        return QT_TRID_NOOP("cmenu.splash.onSpeedtestOpen");
    default:
        return QT_TRID_NOOP("cmenu.splash.onUserPanelOpen");
    }
}

} // namespace

Screens::Screens(const Parts &parts)
    : m_parts(parts)
{}

void Screens::showSplash()
{
    m_parts.core.busy.showGlobalSplash();
}

void Screens::hideSplash()
{
    m_parts.core.busy.hideGlobalSplash();
    m_parts.core.busy.hideGlobalProgress();
}

void Screens::present(QWidget *popUp)
{
    PopUpStack &popUps = m_parts.core.stage.popUps();
    popUps.center(popUp);
    popUps.bringToFront(popUp);
    if (!Focus::isWithin(popUp))
        Focus::set(popUp);
}

// User panel

void Screens::showUserPanelTab(int tab)
{
    Timer::singleShot(kPauseBeforeUserPanel, this, [this, tab] { showUserPanel(tab); });
}

void Screens::showUserPanel(int tab)
{
    if (m_userPanel)
        return removeUserPanel();

    if (m_parts.playerCommands.pausePlaying())
        m_parts.core.videoOverlays.hideChannelInfo();
    if (!m_parts.user.isSubscribed())
        tab = USER_PANEL_SUBSCRIPTION;
    m_parts.core.busy.showGlobalSplash({.msgKey = splashKeyOf(tab), .showSpinner = false});
    Timer::singleShot(kPauseBeforeUserPanel, this, [this, tab] { createUserPanel(tab); });
}

void Screens::createUserPanel(int tab)
{
    // A second request during the pause takes back the first.
    if (m_userPanel)
        return removeUserPanel();
    if (!m_parts.user.isSubscribed())
        stopPlayback();

    UserPanel *panel = m_userPanel =
        m_parts.core.stage.popUps().create<UserPanel>(Modality::Modal, m_parts.core);
    panel->setShowCloseButton(true);
    // All tied to this, so that removeUserPanel() cuts them.
    LocalSettings *local = &m_parts.localSettings;
    connect(panel, &UserPanel::closeUserPanel, this, &Screens::onUserPanelClose);
    connect(panel, &UserPanel::logout, this, &Screens::logoutWanted);
    connect(panel, &UserPanel::restartPlayer, this, &Screens::restartWanted);
    connect(panel, &UserPanel::paymentSuccess, this, &Screens::restartWanted);
    connect(panel, &UserPanel::restartStream, this, [local] { local->restartStream(); });
    connect(panel, &UserPanel::reloadPlayerSettings, this, [this, local] {
        local->loadLocalSettings();
        refocusUserPanel();
    });
    connect(panel, &UserPanel::changeLanguage, this, [local] { local->changeLanguage(); });
    Timer::singleShot(kPauseBeforeUserPanelTabs, panel, [this, tab] { openUserPanel(tab); });
}

void Screens::openUserPanel(int tab)
{
    if (!m_userPanel)
        return;
    LocalSettings &local = m_parts.localSettings;
    if (!local.defaults())
        local.loadLocalSettings();
    m_parts.core.stage.popUps().bringToFront(m_userPanel);
    m_userPanel->setParams(m_parts.user, m_parts.settings, local.userSettings(), *local.defaults(),
                           m_parts.user.isDemo(), *this);
    m_userPanel->centerPanel();
    m_userPanel->openTab(tab);
}

const QivStreamResource &Screens::getResource() const
{
    return m_parts.playerState.streamResource();
}

void Screens::stopPlayback()
{
    m_parts.playback.stopPlayback();
}

double Screens::getControlBarScaleFactor() const
{
    return controlBarScaleFactor();
}

double Screens::controlBarScaleFactor() const
{
    const bool touch = m_parts.settings.mobileMode_ == 1 && !m_parts.core.host.isPage();
    return touch ? C_BAR_SCALE_FACTOR : 1;
}

void Screens::onPinChanged(const QString &pin)
{
    m_parts.channels.resetLockStateForChannels();
    m_parts.user.setPinCode(pin);
}

void Screens::onUserPanelClose()
{
    removeUserPanel();
    if (m_parts.user.isSubscribed())
        setFocus();
    else
        emit demoNoticeDue();
}

void Screens::removeUserPanel()
{
    if (UserPanel *panel = std::exchange(m_userPanel, nullptr)) {
        // A panel that is still appearing or loading would leave its splash behind.
        if (panel->isVisible() || !panel->isLoaded())
            hideSplash();
        panel->disconnect(this);
        m_parts.core.stage.popUps().remove(panel);
    }
}

void Screens::refocusUserPanel()
{
    if (isUserPanelVisible() && topWindow() == m_userPanel)
        m_userPanel->setTabFocus();
}

bool Screens::isUserPanelVisible() const
{
    return m_userPanel && m_userPanel->isVisible();
}

// Help, menu and guide

void Screens::toggleHelpScreen()
{
    if (m_helpScreen)
        return onCloseHelpScreen();

    m_helpScreen = m_parts.core.stage.popUps().create<Help>(Modality::Modal, m_parts.core);
    connect(m_helpScreen, &Help::closeHelpScreen, this, &Screens::onCloseHelpScreen);
    present(m_helpScreen);
    m_helpScreen->setParams(GlobalFuncs::getLanguageID(
        m_parts.settings.languageForcedID, m_parts.localSettings.userSettings().languageID));
}

void Screens::onCloseHelpScreen()
{
    m_parts.core.stage.popUps().remove(std::exchange(m_helpScreen, nullptr));
    setFocus();
}

void Screens::toggleChannelForm()
{
    m_parts.core.videoOverlays.hideChannelInfo();
    m_parts.layout.toggleChannelForm();
    emit captionsRelayoutDue(true);
}

void Screens::showEPG()
{
    hideSplash();
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->showChannelPanel();
}

void Screens::hideEPG()
{
    hideSplash();
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->closeChannelPanel();
}

void Screens::showGuide()
{
    if (!m_parts.layout.isGuideShown())
        m_parts.playerRequests.onInfoControl();
}

void Screens::openGuideAt(void (Guide::*area)())
{
    showGuide();
    if (Guide *guide = m_parts.layout.guide())
        (guide->*area)();
}

void Screens::epgBufferSeqsClick()
{
    if (m_parts.layout.isGuideShown())
        m_parts.layout.guide()->laBufferSeqs_clickHandler();
}

// Layout and focus

void Screens::resizeComponents()
{
    // Forms, the help page and the channel lists follow the stage by themselves.
    m_parts.core.busy.centerGlobalSplash();
    m_parts.layout.resizeScreens();
    if (auto *menu = shownWindow<ControlMenu>())
        menu->positionControMenu();
    setFocus();
    emit captionsRelayoutDue(false);
}

void Screens::setFocus()
{
    QWidget *window = topWindow();
    if (!window)
        return m_parts.layout.focusGuide();
    if (Focus::isWithin(window) && Focus::current()->isVisible())
        return;

    if (auto *menu = qobject_cast<ControlMenu *>(window))
        menu->focusMenu();
    else if (auto *box = qobject_cast<AlertDialog *>(window))
        box->focusOKButton();
    else if (window == m_userPanel)
        m_userPanel->setTabFocus();
    else
        Focus::set(window);
}

bool Screens::isPopupVisible() const
{
    return topWindow() != nullptr;
}

bool Screens::giveKeysToWindow(Key key)
{
    QWidget *window = topWindow();
    if (!window)
        return false;
    const bool hadFocus = Focus::isWithin(window);
    setFocus();
    const bool takesPresses =
        qobject_cast<ControlMenu *>(window) || window == m_parts.channelList.visibleList();
    if (key != Key::None && takesPresses && !hadFocus)
        Keys::send(window, KeyEvent::Down, key);
    return true;
}

bool Screens::isMenuOrChanListVisible(Key key)
{
    const auto passKey = [key](QWidget *window) {
        if (key != Key::None)
            Keys::send(window, KeyEvent::Down, key);
        return true;
    };
    if (auto *login = shownWindow<Login>()) {
        Focus::set(login);
        return true;
    }
    if (ChannelListScreen *list = m_parts.channelList.visibleList()) {
        Focus::set(list);
        return passKey(list);
    }
    if (isUserPanelVisible()) {
        m_userPanel->setTabFocus();
        return false;
    }
    if (auto *menu = shownWindow<ControlMenu>()) {
        menu->focusMenu();
        return passKey(menu);
    }
    return false;
}

bool Screens::isComboEPGVisible(const KeyEvent &event)
{
    if (m_parts.settings.GUIStyle == GUI_STYLE_WEB || !m_parts.layout.isGuideShown())
        return false;
    m_parts.layout.guide()->restoreFocus();
    Keys::send(Focus::current(), event.type(), event.key());
    return true;
}

QWidget *Screens::windowClosedByBack() const
{
    QWidget *window = topWindow();
    return qobject_cast<AlertDialog *>(window) ? nullptr : window;
}

QWidget *Screens::topWindow() const
{
    const QList<QWidget *> modal = m_parts.core.stage.popUps().visibleModal();
    const auto isWindow = [](const QWidget *popUp) {
        return !qobject_cast<const JexSplashScreen *>(popUp)
               && !qobject_cast<const JexSplashProgress *>(popUp)
               && !qobject_cast<const Guide *>(popUp);
    };
    const auto window = std::find_if(modal.rbegin(), modal.rend(), isWindow);
    return window != modal.rend() ? *window : nullptr;
}

// The login window and the control menu belong to others; the stage says whether one is up.
template <typename Window>
Window *Screens::shownWindow() const
{
    for (QWidget *popUp : m_parts.core.stage.popUps().all()) {
        if (auto *window = qobject_cast<Window *>(popUp); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace orvelin
