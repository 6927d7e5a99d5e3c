/*
 * Decides which window over the video gets the focus and the keys, and lays the screens out again
 * when their sizes change. The focus methods mostly rest on topWindow, which searches the visible
 * modal pop-ups from the top down; when it finds none, setFocus turns to the layout's guide.
 * Windows opened elsewhere are found on the stage by type, and only the help page is held here.
 * Toggling the channel form and resizing both end by asking for the captions to be placed again.
 */
#include "app/controller/Screens.h"

#include "account/Login.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/Layout.h"
#include "app/menu/ControlMenu.h"
#include "app/settings/SettingsMapping.h"
#include "channels/ChannelListScreen.h"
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
#include "userpanel/UserPanel.h"

namespace orvelin {

using namespace GlobalConsts;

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

double Screens::controlBarScaleFactor() const
{
    // The qualified name picks the free function; unqualified, the name would find this member,
    // which takes no arguments.
    return orvelin::controlBarScaleFactor(m_parts.settings, m_parts.core.host.isPage());
}

void Screens::present(QWidget *popUp)
{
    PopUpStack &popUps = m_parts.core.stage.popUps();
    popUps.center(popUp);
    popUps.bringToFront(popUp);
    // A pop-up that already holds the focus in one of its children keeps it there, instead of
    // having it pulled back to the window itself.
    if (!Focus::isWithin(popUp))
        Focus::set(popUp);
}

void Screens::refocusUserPanel()
{
    if (auto *panel = qobject_cast<UserPanel *>(topWindow()))
        panel->setTabFocus();
}

// Help, menu and guide

void Screens::toggleHelpScreen()
{
    // The pointer clears itself if the help page is destroyed elsewhere, so the next call then
    // opens a new page rather than closing a dead one.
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
    // The page is removed before the focus is handed on, or the search for the top window could
    // land on it again.
    m_parts.core.stage.popUps().remove(std::exchange(m_helpScreen, nullptr));
    setFocus();
}

void Screens::toggleChannelForm()
{
    m_parts.core.videoOverlays.hideChannelInfo();
    m_parts.layout.toggleChannelForm();
    // Here the captions wait for the layout to settle, whereas a resize has them placed at once.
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

// Layout and focus

void Screens::resizeComponents()
{
    // Forms, the help page and the channel lists follow the stage by themselves.
    m_parts.core.busy.centerGlobalSplash();
    m_parts.layout.resizeScreens();
    if (auto *menu = shownWindow<ControlMenu>())
        menu->positionControMenu();
    setFocus();
    // Comes after the layout has its new sizes, since captions placed without delay go by the
    // sizes as they stand.
    emit captionsRelayoutDue(false);
}

void Screens::setFocus()
{
    QWidget *window = topWindow();
    if (!window)
        return m_parts.layout.focusGuide();
    // Focus already inside the window is left where it is, so repeated calls do not move the
    // user's position. A focused widget that is hidden counts as lost, and the window gets the
    // focus anew.
    if (Focus::isWithin(window) && Focus::current()->isVisible())
        return;

    if (auto *menu = qobject_cast<ControlMenu *>(window))
        menu->focusMenu();
    else if (auto *box = qobject_cast<AlertDialog *>(window))
        box->focusOKButton();
    else if (auto *panel = qobject_cast<UserPanel *>(window))
        panel->setTabFocus();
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
    // Has to be read before setFocus, after which the window would normally have the focus and the
    // difference would be gone.
    const bool hadFocus = Focus::isWithin(window);
    setFocus();
    const bool takesPresses =
        qobject_cast<ControlMenu *>(window) || window == m_parts.channelList.visibleList();
    // Example: the control menu is on top but the focus is still in the guide when a key is
    // pressed. The menu gets the focus and then the press, which it would otherwise miss. Had it
    // held the focus already, nothing is sent, so that one press does not act twice.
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
    // The order of these tests is the precedence when several windows are up. The login window
    // gets the focus but not the key.
    if (auto *login = shownWindow<Login>()) {
        Focus::set(login);
        return true;
    }
    if (ChannelListScreen *list = m_parts.channelList.visibleList()) {
        Focus::set(list);
        return passKey(list);
    }
    if (auto *panel = shownWindow<UserPanel>()) {
        panel->setTabFocus();
        // The answer is false although the focus has moved, so a caller cannot take false to mean
        // that nothing changed.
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
    // The focus is restored first because the event is then sent to whichever widget holds it.
    m_parts.layout.guide()->restoreFocus();
    Keys::send(Focus::current(), event.type(), event.key());
    return true;
}

QWidget *Screens::windowClosedByBack() const
{
    QWidget *window = topWindow();
    // An alert on top gives null, as an empty stage does; windows beneath the alert are not
    // considered, so Back does not close one from under it.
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
    // The search runs from the end of the list, which holds the top-most pop-up. With a login
    // window, an alert and a splash stacked in that order, the splash is passed over and the alert
    // is the answer.
    const auto window = std::find_if(modal.rbegin(), modal.rend(), isWindow);
    return window != modal.rend() ? *window : nullptr;
}

// The login window and the control menu belong to others; the stage says whether one is up.
template <typename Window>
Window *Screens::shownWindow() const
{
    // Goes through all pop-ups, not just the modal ones, so it can find a window that topWindow
    // does not count.
    for (QWidget *popUp : m_parts.core.stage.popUps().all()) {
        if (auto *window = qobject_cast<Window *>(popUp); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace orvelin
