/*
 * Drives the start-up as a state machine: m_phase says what is being waited for, and signals from
 * the settings loader, the login and the layout move it on through enter(). Pauses and polls are
 * single-shot timers, so nothing blocks. Most layout signals pass through in(), which drops those
 * that come outside their phase. The phase Complete is reached only in playerLoadingCompleted(),
 * which also opens the keys. A login in the login window sends the same object back to
 * Phase::Login, so the steps must bear being run again.
 */
#include "app/controller/StartupFlow.h"

#include "account/UserInfoVO.h"
#include "app/AppTrace.h"
#include "app/controller/Notices.h"
#include "app/controller/Screens.h"
#include "app/controller/ServiceSettingsLoader.h"
#include "app/controller/StartupLogin.h"
#include "app/layouts/Layout.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/MiscSettingsStorage.h"
#include "core/overlays/BusyOverlays.h"
#include "platform/ui/Stage.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr auto kBeforeDemoLogin = 70ms;
constexpr auto kStepPause = 100ms;
constexpr auto kBeforePlayerMessage = 110ms;
constexpr auto kPollInterval = 300ms;

} // namespace

StartupFlow::StartupFlow(const Parts &parts)
    : m_parts(parts)
{
    const ServiceSettingsLoader *service = &parts.serviceSettings;
    connect(service, &ServiceSettingsLoader::appSettingsApplied, this,
            [this] { m_parts.login.start(); });
    connect(service, &ServiceSettingsLoader::playerSettingsApplied, this,
            &StartupFlow::onPlayerSettingsApplied);
    connect(service, &ServiceSettingsLoader::newPlayerPassed, this,
            &StartupFlow::continueLoadingPlayer);

    const StartupLogin *login = &parts.login;
    // Emitted for a login by token and for one in the window. The second kind can take a completed
    // start-up back to this phase.
    connect(login, &StartupLogin::begun, this, [this] { enter(Phase::Login); });
    connect(login, &StartupLogin::windowLoginSent, this, [this] { m_playerFullyLoaded = false; });
    connect(login, &StartupLogin::loggedIn, this, &StartupFlow::userSettingsDue);

    // Most of these come again later in the run, when they mean nothing to the start-up.
    const Layout *layout = &parts.layout;
    connect(layout, &Layout::channelsInitialized, this,
            in(Phase::Channels, &StartupFlow::onChannelsInitialized));
    connect(layout, &Layout::channelsFailed, this,
            in(Phase::Channels, &StartupFlow::reloadChannelsOnceTold));
    connect(layout, &Layout::epgInitialized, this,
            in(Phase::GuideData, &StartupFlow::onEpgInitialized));
    connect(layout, &Layout::screensLoaded, this,
            in(Phase::Screens, &StartupFlow::onCheckForLoading));
    // Not bound to a phase, and it leaves m_phase alone: keys are let through early, while the
    // start-up still goes on to its own completion.
    connect(layout, &Layout::readyForKeys, this, &StartupFlow::endLoadingForLayout);
    connect(&parts.core.busy, &BusyOverlays::stallConfirmed, this, &StartupFlow::acceptKeys);
}

void StartupFlow::start()
{
    // m_phase already starts at AppSettings, so enter() would see no change and trace nothing. The
    // first line is therefore written here.
    qCInfo(lcApp) << "Start-up phase:"
                  << "application settings";
    m_parts.serviceSettings.requestAppSettings();
}

void StartupFlow::onFirstScreenShown()
{
    if (!isComplete())
        onCorePlayerLoaded();
}

void StartupFlow::onMenuLoaded()
{
    // Remembered for onMenuOpened(). If the menu came up before the last phase, its single report
    // is spent, and waiting for another would never end. The channel list works in the same way.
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
    m_parts.core.unsavedChanges.release();
}

void StartupFlow::endLoadingForLayout()
{
    acceptKeys();
    m_parts.screens.hideSplash();
    m_parts.screens.giveKeysToWindow();
}

// From the login to the player settings

void StartupFlow::onUserSettingsLoaded(bool firstRun)
{
    // Without a subscription the start-up completes at once, and the notice comes after that.
    // Player settings and channels are not asked for on this path; continueAfterNotice() is where
    // the flow can be taken up again.
    if (!m_parts.user.isSubscribed()) {
        onCorePlayerLoaded();
        playerLoadingCompleted();
        m_parts.notices.showMessage({});
    } else if (firstRun) {
        enter(Phase::InterfaceChoice);
        m_parts.screens.hideSplash();
        Timer::singleShot(kStepPause, this, [this] { emit interfaceChoiceDue(); });
    } else {
        requestPlayerSettings();
    }
}

void StartupFlow::requestPlayerSettings()
{
    // Repeated every 300 ms until the session has a number. Entering the same phase again is
    // silent, so the poll does not fill the trace.
    enter(Phase::PlayerSettings);
    if (!m_parts.serviceSettings.requestPlayerSettings())
        after(kPollInterval, &StartupFlow::requestPlayerSettings);
}

// Channels and guide

void StartupFlow::onPlayerSettingsApplied()
{
    // The phase is entered before the order is given, or an answer raised during the call would be
    // dropped by in().
    enter(Phase::Channels);
    m_parts.layout.loadChannels();
}

void StartupFlow::reloadChannelsOnceTold()
{
    // Nothing else would ever load them, and without them the start-up cannot end: so once the
    // user has closed the message about the failure, they are asked for again.
    if (m_phase != Phase::Channels)
        return;
    const QList<QWidget *> shown = m_parts.core.stage.popUps().visibleModal();
    // Any alert box holds the reload back, whatever it is about, and the next look comes after 300
    // ms.
    if (std::ranges::any_of(
            shown, [](const QWidget *popUp) { return qobject_cast<const AlertDialog *>(popUp); }))
        return after(kPollInterval, &StartupFlow::reloadChannelsOnceTold);
    qCInfo(lcApp) << "Loading the channels again";
    // The phase is still Channels, so another failure leads back to this method.
    m_parts.layout.loadChannels();
}

void StartupFlow::onChannelsInitialized()
{
    MiscSettingsStorage &misc = m_parts.core.miscSettings;
    // Reads the wish and resets it in one step. For a user without a subscription the exchange is
    // not reached, so the wish stays stored for a later run.
    const bool resumes = m_parts.user.isSubscribed() && std::exchange(misc.autoPlayLastItem, false);
    // Without saving the reset, the next run would resume the same item again.
    if (resumes)
        misc.saveItems();
    enter(Phase::GuideData);
    emit startChannelDue(resumes);
}

void StartupFlow::onEpgInitialized()
{
    enter(Phase::Screens);
    m_parts.screens.hideSplash();
    m_parts.screens.showSplash();
    emit guideShown();
}

// The first screen

void StartupFlow::onCheckForLoading()
{
    const UserInfoVO &user = m_parts.user;
    // The checks go in order: a demo user gets the login window, an unsubscribed one the notice if
    // it has not been shown yet. Both leave the phase as it is.
    if (user.isDemo())
        return Timer::singleShot(kBeforeDemoLogin, this,
                                 [this] { m_parts.login.showLoginScreen(); });
    if (!user.isSubscribed() && !m_parts.notices.hasShownDemoNotice())
        return Timer::singleShot(kStepPause, this, [this] { m_parts.notices.showDemoUserMsg(); });
    // The poll starts again from the top, so a user who has changed in the meantime is judged
    // anew.
    if (!m_parts.layout.isLoaded())
        return after(kPollInterval, &StartupFlow::onCheckForLoading);

    enter(Phase::FirstScreen);
    m_parts.serviceSettings.requestServerLabels();
    // An unsubscribed user who has had the notice gets this far, but only the splash goes; no
    // first screen is asked for.
    if (!user.isSubscribed())
        return m_parts.screens.hideSplash();
    emit firstScreenDue();
}

void StartupFlow::continueLoadingPlayer()
{
    // Runs all the checks again instead of jumping to a phase, since the layout may still be
    // loading.
    m_parts.screens.showSplash();
    onCheckForLoading();
}

void StartupFlow::completeAfterPlaying()
{
    onCorePlayerLoaded();
    playerLoadingCompleted();
}

void StartupFlow::completeWithoutFirstScreen()
{
    // This is the signal to listeners, not onCorePlayerLoaded(), which speaks to the layout
    // directly.
    emit corePlayerLoaded();
    completeSoon();
}

void StartupFlow::onMenuOpened()
{
    if (m_menuLoaded)
        completeSoon();
}

void StartupFlow::onChannelListOpened()
{
    if (m_channelListLoaded)
        completeSoon();
}

void StartupFlow::continueAfterNotice()
{
    m_parts.screens.setFocus();
    emit afterNoticeDue();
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
    // In the order of Phase, whose value is the index. The assertion below catches a missing name,
    // but not two that are swapped.
    static constexpr const char *kNames[] = {
        "application settings", "login",   "interface choice", "player settings", "channels",
        "guide data",           "screens", "first screen",     "complete",
    };
    static_assert(std::size(kNames) == size_t(Phase::Complete) + 1);
    // Read before the phase changes, since isComplete() looks at m_phase.
    const bool wasComplete = isComplete();
    if (std::exchange(m_phase, phase) != phase)
        qCInfo(lcApp) << "Start-up phase:" << kNames[int(phase)];
    // From the login on, the start-up's own screens would cover a message box of the meantime.
    UnsavedChangeNotice &unsavedChanges = m_parts.core.unsavedChanges;
    if (phase == Phase::Login)
        unsavedChanges.hold();
    else if (phase == Phase::Complete)
        unsavedChanges.release();
    // Sent only when completeness changes: FirstScreen to Complete sends true, Complete to Login
    // false, and Channels to GuideData nothing.
    if (isComplete() != wasComplete)
        emit completeChanged(isComplete());
}

void StartupFlow::completeSoon()
{
    after(kStepPause, &StartupFlow::playerLoadingCompleted);
}

void StartupFlow::playerLoadingCompleted()
{
    const QString message = m_parts.user.playerMessage();
    const bool wasComplete = isComplete();
    enter(Phase::Complete);
    // This can run twice, for example when the menu and the channel list both report within the
    // 100 ms pause. Only the first pass shows the message; the steps after it may be repeated.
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
    // The phase is compared when the signal arrives, not when it is connected.
    return [=, this] {
        if (m_phase == phase)
            (this->*step)();
    };
}

void StartupFlow::after(Timer::Duration delay, void (StartupFlow::*step)())
{
    // The step runs whatever the phase is by then, which is why reloadChannelsOnceTold() checks it
    // for itself. With this object as context, the timer does not fire after its destruction.
    Timer::singleShot(delay, this, [this, step] { (this->*step)(); });
}

} // namespace orvelin
