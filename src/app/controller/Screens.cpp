#include "app/controller/Screens.h"

#include "account/Login.h"
#include "app/MirnakMenu.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/Notices.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/PlayerScreens.h"
#include "app/controller/SessionLifecycle.h"
#include "app/controller/StartupFlow.h"
#include "app/layouts/Layout.h"
#include "app/menu/MenuContext.h"
#include "app/settings/StartupChoices.h"
#include "channels/ChannelListScreen.h"
#include "core/AlertDialog.h"
#include "core/funcs/Wording.h"
#include "core/overlays/BusyOverlays.h"
#include "core/overlays/JexSplashProgress.h"
#include "core/overlays/JexSplashScreen.h"
#include "core/overlays/VideoOverlays.h"
#include "guide/Guide.h"
#include "notices/Help.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "player/LumaroMediaPlayback.h"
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

Screens::Screens(MirnakMenu &menu)
    : m_menu(menu)
{}

void Screens::showSplash()
{
    m_menu.core().busy.showGlobalSplash();
}

void Screens::hideSplash()
{
    m_menu.core().busy.hideGlobalSplash();
    m_menu.core().busy.hideGlobalProgress();
}

void Screens::present(QWidget *popUp)
{
    PopUpStack &popUps = m_menu.core().stage.popUps();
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

    if (m_menu.player().pausePlaying())
        m_menu.core().videoOverlays.hideChannelInfo();
    if (!m_menu.userInfo().isSubscribed())
        tab = USER_PANEL_SUBSCRIPTION;
    m_menu.core().busy.showGlobalSplash({.msgKey = splashKeyOf(tab), .showSpinner = false});
    Timer::singleShot(kPauseBeforeUserPanel, this, [this, tab] { createUserPanel(tab); });
}

void Screens::createUserPanel(int tab)
{
    // A second request during the pause takes back the first.
    if (m_userPanel)
        return removeUserPanel();
    if (!m_menu.userInfo().isSubscribed())
        stopPlayback();

    UserPanel *panel = m_userPanel =
        m_menu.core().stage.popUps().create<UserPanel>(Modality::Modal, m_menu.core());
    panel->setShowCloseButton(true);
    const auto restart = [this] { m_menu.session().restartPlayer(true); };
    connect(panel, &UserPanel::closeUserPanel, this, &Screens::onUserPanelClose);
    connect(panel, &UserPanel::logout, this, [this] { m_menu.session().logoutAndRestartAlert(); });
    connect(panel, &UserPanel::restartPlayer, this, restart);
    connect(panel, &UserPanel::paymentSuccess, this, restart);
    connect(panel, &UserPanel::restartStream, this,
            [this] { m_menu.localSettings().restartStream(); });
    connect(panel, &UserPanel::reloadPlayerSettings, this,
            [this] { m_menu.localSettings().reloadLocalSettings(); });
    connect(panel, &UserPanel::changeLanguage, this,
            [this] { m_menu.localSettings().changeLanguage(); });
    Timer::singleShot(kPauseBeforeUserPanelTabs, panel, [this, tab] { openUserPanel(tab); });
}

void Screens::openUserPanel(int tab)
{
    if (!m_userPanel)
        return;
    LocalSettings &local = m_menu.localSettings();
    if (!local.defaults())
        local.loadLocalSettings();
    m_menu.core().stage.popUps().bringToFront(m_userPanel);
    m_userPanel->setParams(m_menu.userInfo(), m_menu.playerSettings(), local.user(),
                           *local.defaults(), m_menu.userInfo().isDemo(), *this);
    m_userPanel->centerPanel();
    m_userPanel->openTab(tab);
}

const QivStreamResource &Screens::getResource() const
{
    return m_menu.player().streamResource();
}

void Screens::stopPlayback()
{
    m_menu.playback().stopPlayback();
}

double Screens::getControlBarScaleFactor() const
{
    return m_menu.playerScreens().getControlBarScaleFactor();
}

void Screens::onPinChanged(const QString &pin)
{
    m_menu.ctrlChannels().resetLockStateForChannels();
    m_menu.userInfo().setPinCode(pin);
}

void Screens::onUserPanelClose()
{
    removeUserPanel();
    if (m_menu.userInfo().isSubscribed())
        setFocus();
    else
        m_menu.notices().showDemoUserMsg();
}

void Screens::removeUserPanel()
{
    if (UserPanel *panel = std::exchange(m_userPanel, nullptr)) {
        // A panel that is still appearing or loading would leave its splash behind.
        if (panel->isVisible() || !panel->isLoaded())
            hideSplash();
        panel->disconnect(this);
        m_menu.core().stage.popUps().remove(panel);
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

    m_helpScreen = m_menu.core().stage.popUps().create<Help>(Modality::Modal, m_menu.core());
    connect(m_helpScreen, &Help::closeHelpScreen, this, &Screens::onCloseHelpScreen);
    present(m_helpScreen);
    m_helpScreen->setParams(GlobalFuncs::getLanguageID(m_menu.playerSettings().languageForcedID,
                                                       m_menu.localSettings().user().languageID));
}

void Screens::onCloseHelpScreen()
{
    m_menu.core().stage.popUps().remove(std::exchange(m_helpScreen, nullptr));
    setFocus();
}

void Screens::showControlMenu()
{
    if (m_menu.playerSettings().flashVersionNum_() > kLastWebOnlyRuntime)
        m_menu.menuContext().showMain();
}

void Screens::toggleChannelForm()
{
    m_menu.core().videoOverlays.hideChannelInfo();
    m_menu.layout().toggleChannelForm();
    m_menu.indicators().resizeCCInfo(true);
}

void Screens::showEPG()
{
    hideSplash();
    m_menu.layout().showChannelPanel();
}

void Screens::hideEPG()
{
    hideSplash();
    m_menu.layout().closeChannelPanel();
}

void Screens::showGuide()
{
    if (!m_menu.isEpgPanelVisible())
        m_menu.player().onInfoControl();
}

void Screens::openGuideAt(void (Guide::*area)())
{
    showGuide();
    if (Guide *guide = m_menu.guide())
        (guide->*area)();
}

void Screens::epgBufferSeqsClick()
{
    if (m_menu.isEpgPanelVisible())
        m_menu.guide()->laBufferSeqs_clickHandler();
}

// Layout and focus

void Screens::resizeComponents()
{
    // Forms, the help page and the channel lists follow the stage by themselves.
    m_menu.core().busy.centerGlobalSplash();
    m_menu.layout().resizeScreens();
    if (ControlMenu *menu = m_menu.menuContext().window())
        menu->positionControMenu();
    setFocus();
    m_menu.indicators().resizeCCInfo(false);
}

void Screens::setFocus()
{
    QWidget *window = topWindow();
    if (!window)
        return m_menu.layout().focusGuide();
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

bool Screens::isPopupVisible(Key key)
{
    QWidget *window = topWindow();
    if (!window)
        return false;
    const bool hadFocus = Focus::isWithin(window);
    setFocus();
    const bool takesPresses =
        qobject_cast<ControlMenu *>(window) || window == m_menu.channels().visibleList();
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
    if (Login *login = m_menu.startup().loginWindow()) {
        Focus::set(login);
        return true;
    }
    if (ChannelListScreen *list = m_menu.channels().visibleList()) {
        Focus::set(list);
        return passKey(list);
    }
    if (isUserPanelVisible()) {
        m_userPanel->setTabFocus();
        return false;
    }
    if (ControlMenu *menu = m_menu.menuContext().window()) {
        menu->focusMenu();
        return passKey(menu);
    }
    return false;
}

bool Screens::isComboEPGVisible(const KeyEvent &event)
{
    if (m_menu.getGUIStyle() == GUI_STYLE_WEB || !m_menu.isEpgPanelVisible())
        return false;
    m_menu.guide()->restoreFocus();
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
    const QList<QWidget *> modal = m_menu.core().stage.popUps().visibleModal();
    const auto isWindow = [](const QWidget *popUp) {
        return !qobject_cast<const JexSplashScreen *>(popUp)
               && !qobject_cast<const JexSplashProgress *>(popUp)
               && !qobject_cast<const Guide *>(popUp);
    };
    const auto window = std::find_if(modal.rbegin(), modal.rend(), isWindow);
    return window != modal.rend() ? *window : nullptr;
}

} // namespace orvelin
