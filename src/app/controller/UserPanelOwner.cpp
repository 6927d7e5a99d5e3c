/*
 * Runs the user panel from request to removal. Opening goes in timed steps: pause the player and
 * show a splash, create the panel and connect its signals, then fill it and open the tab. Because
 * of these pauses each later step looks at m_userPanel again, which is null when no panel exists.
 * While the panel is up, its signals are passed on or answered here, and closing it in any way
 * ends in removeUserPanel().
 */
#include "app/controller/UserPanelOwner.h"

#include "account/UserInfoVO.h"
#include "app/controller/LocalSettings.h"
#include "app/settings/SettingsMapping.h"
#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/overlays/BusyOverlays.h"
#include "core/overlays/VideoOverlays.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"
#include "player/PlaybackStatus.h"
#include "userpanel/UserPanel.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

// A request through showUserPanelTab() waits this pause twice and then the one for the tabs: 50 +
// 50 + 100 = 200 ms at the least before the tab opens. Calling showUserPanel() directly saves the
// first 50.
constexpr auto kPauseBeforeUserPanel = 50ms;
constexpr auto kPauseBeforeUserPanelTabs = 100ms;

// Gives the message key, not the text: QT_TRID_NOOP only marks the key for the translation tools.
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

UserPanelOwner::UserPanelOwner(const Parts &parts)
    : m_parts(parts)
{}

void UserPanelOwner::showUserPanelTab(int tab)
{
    Timer::singleShot(kPauseBeforeUserPanel, this, [this, tab] { showUserPanel(tab); });
}

void UserPanelOwner::showUserPanel(int tab)
{
    if (m_userPanel)
        return removeUserPanel();

    if (m_parts.playerCommands.pausePlaying())
        m_parts.core.videoOverlays.hideChannelInfo();
    // Replaced before the splash is chosen, so that the splash fits the tab that will open: a
    // request for USER_PANEL_ABOUT without a subscription shows the key that ends in
    // onSubscriptionOpen.
    if (!m_parts.user.isSubscribed())
        tab = USER_PANEL_SUBSCRIPTION;
    m_parts.core.busy.showGlobalSplash({.msgKey = splashKeyOf(tab), .showSpinner = false});
    Timer::singleShot(kPauseBeforeUserPanel, this, [this, tab] { createUserPanel(tab); });
}

void UserPanelOwner::createUserPanel(int tab)
{
    // A second request during the pause takes back the first.
    if (m_userPanel)
        return removeUserPanel();
    if (!m_parts.user.isSubscribed())
        emit stopPlaybackDue();

    UserPanel *panel = m_userPanel =
        m_parts.core.stage.popUps().create<UserPanel>(Modality::Modal, m_parts.core);
    panel->setShowCloseButton(true);
    // All tied to this, so that removeUserPanel() cuts them.
    LocalSettings *local = &m_parts.localSettings;
    connect(panel, &UserPanel::closeUserPanel, this, &UserPanelOwner::onUserPanelClose);
    connect(panel, &UserPanel::logout, this, &UserPanelOwner::logoutWanted);
    connect(panel, &UserPanel::restartPlayer, this, &UserPanelOwner::restartWanted);
    connect(panel, &UserPanel::paymentSuccess, this, &UserPanelOwner::restartWanted);
    connect(panel, &UserPanel::restartStream, this, &UserPanelOwner::restartStream);
    // The load comes before the signal, so that whoever receives it finds the settings already
    // read.
    connect(panel, &UserPanel::reloadPlayerSettings, this, [this, local] {
        local->loadLocalSettings();
        emit settingsReloaded();
    });
    connect(panel, &UserPanel::changeLanguage, this, [local] { local->changeLanguage(); });
    Timer::singleShot(kPauseBeforeUserPanelTabs, panel, [this, tab] { openUserPanel(tab); });
}

void UserPanelOwner::openUserPanel(int tab)
{
    // The panel may have been removed in the pause since createUserPanel().
    if (!m_userPanel)
        return;
    LocalSettings &local = m_parts.localSettings;
    // The defaults are dereferenced below, so they must have been loaded by then.
    if (!local.defaults())
        local.loadLocalSettings();
    m_parts.core.stage.popUps().bringToFront(m_userPanel);
    // The last argument gives the panel its UserPanelController. That base is private, so the
    // conversion works only from inside this class.
    m_userPanel->setParams(m_parts.user, m_parts.settings, local.userSettings(), *local.defaults(),
                           m_parts.user.isDemo(), *this);
    m_userPanel->centerPanel();
    m_userPanel->openTab(tab);
}

const QivStreamResource &UserPanelOwner::getResource() const
{
    return m_parts.playerState.streamResource();
}

void UserPanelOwner::stopPlayback()
{
    emit stopPlaybackDue();
}

double UserPanelOwner::getControlBarScaleFactor() const
{
    return controlBarScaleFactor(m_parts.settings, m_parts.core.host.isPage());
}

void UserPanelOwner::onPinChanged(const QString &pin)
{
    m_parts.channels.resetLockStateForChannels();
    m_parts.user.setPinCode(pin);
}

void UserPanelOwner::onUserPanelClose()
{
    // The panel goes first, so that receivers of either signal already find isUserPanelVisible()
    // false.
    removeUserPanel();
    if (m_parts.user.isSubscribed())
        emit focusWanted();
    else
        emit demoNoticeDue();
}

void UserPanelOwner::removeUserPanel()
{
    // The member is emptied before the panel is touched, so a call that comes back in here, or a
    // second one, finds nothing to do.
    if (UserPanel *panel = std::exchange(m_userPanel, nullptr)) {
        // A panel that is still appearing or loading would leave its splash behind.
        if (panel->isVisible() || !panel->isLoaded()) {
            m_parts.core.busy.hideGlobalSplash();
            m_parts.core.busy.hideGlobalProgress();
        }
        // Without this, a signal that the panel sends while it is being removed would still reach
        // the handlers here, onUserPanelClose() among them.
        panel->disconnect(this);
        m_parts.core.stage.popUps().remove(panel);
    }
}

bool UserPanelOwner::isUserPanelVisible() const
{
    // Narrower than the test in showUserPanel(): a panel that exists but is not yet visible gives
    // false here, yet a new request there closes it.
    return m_userPanel && m_userPanel->isVisible();
}

void UserPanelOwner::restartStream()
{
    const PlaybackStatus &status = m_parts.playerState.playbackStatus();
    // Opening the panel pauses the player, so a paused stream must count as playing or it would
    // not resume after the save. The value is taken before the stop below, since status refers to
    // the live state.
    const bool wasPlaying = status.playing() || status.playerPaused;
    if (wasPlaying)
        m_parts.playerCommands.stopPlayback(false);
    // Read, put in force, then restart: in another order the stream would start again on the old
    // parameters.
    m_parts.localSettings.loadLocalSettings();
    m_parts.localSettings.setMediaPlaybackPars();
    m_parts.playerCommands.restartStream(wasPlaying);
}

} // namespace orvelin
