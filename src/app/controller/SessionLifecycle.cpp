/*
 * Carries a run's endings through one shared path: note which ending is under way, tell the
 * service that the session is over, wait briefly for its answer, then restart, open an address or
 * signal the exit. restartPlayer() and terminatePlayer() both go through afterSessionEnd(), which
 * polls a flag that an answer, a refusal or a fault clears. m_ending settles competing requests.
 * Around this, the code answers the player's questions from the shared run records and turns its
 * requests into service calls or signals.
 */
#include "app/controller/SessionLifecycle.h"

#include "account/RememberedLogin.h"
#include "account/UserInfoVO.h"
#include "app/AppTrace.h"
#include "app/controller/Screens.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/Layout.h"
#include "app/settings/ServiceSettings.h"
#include "core/AlertTimed.h"
#include "core/CoreContext.h"
#include "core/MessageNotification.h"
#include "core/MiscSettingsStorage.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Device.h"
#include "core/funcs/Wording.h"
#include "core/native/PlayerUpdater.h"
#include "platform/base/Random.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"
#include "player/PlayerSetup.h"
#include "stream/QivStreamResource.h"

namespace orvelin {
namespace {

// Also the interval of the farewell poll, so it is the shortest wait: the first look at the flag
// comes after 300 ms, even if the service has answered at once.
constexpr auto kPauseBeforeLeaving = 300ms;
/// With the clean-up after it, a program told to end by its session is gone within two seconds.
constexpr auto kLongestFarewell = 1500ms;
constexpr auto kRestartCountdown = 7s;
constexpr int kServersWithLabels = 1;

} // namespace

SessionLifecycle::SessionLifecycle(const Parts &parts)
    : m_parts(parts)
    , m_farewell(parts.run.core)
{
    MiscSettingsStorage &misc = parts.run.core.miscSettings;
    if (misc.userCookie.isEmpty()) {
        misc.userCookie = Random::uniqueId();
        // Saved at once, since an identifier kept only in memory would be replaced by another one
        // in the next run.
        misc.saveItems();
    }

    // Answers are matched by operation, not by request, so these handlers are set once and serve
    // every later call.
    parts.run.service.onLoaded(MainDM::OPN_getServerTime, this, &SessionLifecycle::onGetServerTime);
    parts.run.service.onLoaded(MainDM::OPN_getServerListForTest, this,
                               &SessionLifecycle::onGetServerLabels);
    // A fault, an accepted post and a refused one all just clear the flag. The poll in
    // afterSessionEnd() notices it, so a failed farewell holds the program up no longer than a
    // successful one.
    m_farewell.setFaultHandler([this](const NetError &) { m_farewellPending = false; });
    const auto answered = [this] { m_farewellPending = false; };
    connect(&m_farewell, &ServiceClient::dataPosted, this, answered);
    connect(&m_farewell, &ServiceClient::postRefused, this, answered);
}

void SessionLifecycle::saveSessioID(const QString &sessionID)
{
    // The copy in memory is what terminateSession() sends. The stored one goes out as the last
    // session's number when StartupLogin::start() next logs in by token.
    m_sessionID = sessionID;
    RememberedLogin(m_parts.run.core).storeSessionID(sessionID);
}

PlayerSettingsVO &SessionLifecycle::playerSettings()
{
    return m_parts.run.settings;
}

QString SessionLifecycle::sessionUID() const
{
    return m_parts.run.user.sessionUID();
}

QString SessionLifecycle::userCookie() const
{
    return m_parts.run.core.miscSettings.userCookie;
}

bool SessionLifecycle::isAdmin() const
{
    return m_parts.run.user.isAdmin();
}

void SessionLifecycle::requestServerLabels()
{
    m_parts.run.service->getServerListForTest(kServersWithLabels);
}

void SessionLifecycle::onGetServerLabels(const Value &answer)
{
    // An empty answer keeps the labels of an earlier one. Otherwise the table is replaced as a
    // whole, and if an address comes twice, the later row wins.
    if (answer.toList().isEmpty())
        return;
    m_serverLabels.clear();
    for (const Value &row : answer.toList())
        m_serverLabels.insert(row["IP_ADDR"].toString(), row["SHORT_LABEL"].toString());
}

void SessionLifecycle::getServerTime()
{
    m_parts.run.service->getServerTime();
}

void SessionLifecycle::onGetServerTime(const Value &answer)
{
    // The difference is read only after applyServerTime() has accepted the answer. With one that
    // it rejects, the player keeps the delta it has.
    if (applyServerTime(playerSettings(), answer))
        m_parts.run.playerSetup.setServerTimeDelta(playerSettings().timeDiff());
}

void SessionLifecycle::updateConnectionProtocol()
{
    emit connectionProtocolChanged();
}

void SessionLifecycle::updateFbPostInfo(int code, const Value &profile, int flag)
{
    const auto text = [&](const char *key) { return profile[key].toString(); };
    m_parts.run.service->updateFbPostInfo({.fbUserID = text("id"),
                                           .firstName = text("first_name"),
                                           .lastName = text("last_name"),
                                           .gender = text("gender"),
                                           .locale = text("locale"),
                                           .name = text("name"),
                                           .timeZone = profile["timezone"].toInt(),
                                           .link = text("link"),
                                           .flag = flag,
                                           .resultCode = code,
                                           .userID = m_parts.run.user.userID});
}

void SessionLifecycle::showDemoUserMsg()
{
    emit viewingTimeEnded();
}

void SessionLifecycle::clearLoginInfo()
{
    // The stored login and the user record are emptied before the channel bar hears of the change,
    // so it finds the new state when it looks. There may be no channel bar at all.
    RememberedLogin(m_parts.run.core).forget();
    m_parts.run.user.clear();
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->onUserChanged();
}

void SessionLifecycle::logoutAndRestartAlert()
{
    // Only the yes click is connected, so any other answer leaves the run as it is.
    connect(MessageNotification::ask(qtTrId("logout.title"), qtTrId("logout.message")),
            &MessageNotification::yesClickEvent, this, &SessionLifecycle::logoutAndRestart);
}

void SessionLifecycle::logoutAndRestart()
{
    // Also reached without the question, from StartupLogin, when a login is answered with null or
    // the account is deactivated.
    emit loggingOut();
    clearLoginInfo();
    // The stored login is checked again after forget(). If it is still there, the next start could
    // log in with it, so the user reads a message first and the restart waits until the box is
    // closed.
    if (RememberedLogin(m_parts.run.core).isForgotten())
        return restartPlayer(true);

    const PlayerSettingsVO &settings = playerSettings();
    const bool hasAgent = settings.agentID != GlobalConsts::VALUE_NOT_SET;
    const QString text = qtTrId("menu.errorMsg.1") + u' ' + settings.agentPlayerName + u' '
                         + qtTrId("menu.errorMsg.2")
                         + (hasAgent ? qtTrId("menu.errorMsg.3") : qtTrId("menu.errorMsg.4"))
                         + qtTrId("menu.errorMsg.5") + u' ' + settings.agentSupportEmail;
    connect(AlertDialog::show(AlertDialog::STYLE_INFO, text, qtTrId("alert.header.attention")),
            &AlertDialog::closed, this, [this] { restartPlayer(true); });
}

void SessionLifecycle::restartPlayer(bool withNotice)
{
    // Gives way to a restart or an exit already begun. The new state is set before the farewell
    // goes out, so a second request during the wait finds it taken.
    if (m_ending != Ending::None)
        return;
    m_ending = Ending::Restart;

    Host &host = m_parts.run.core.host;
    // A device cleans up in restartDevice(), after the farewell; a page does so before it. In a
    // page, withNotice makes no difference.
    if (!host.isPage())
        return afterSessionEnd([this, withNotice] { restartDevice(withNotice); });
    // A browser would have the page do this as it unloads.
    m_parts.run.playerSetup.onCleanUp();
    afterSessionEnd([&host] { host.openAddress(UserInfoVO::RESTART_LINK, u"_self"_s); });
}

void SessionLifecycle::restartDevice(bool withNotice)
{
    m_parts.run.playerSetup.onCleanUp();
    // Takes whatever arguments the caller's signal has, or none from the timer. The state is
    // checked again because terminatePlayer() may turn the restart into an exit during the
    // countdown, and then the program must not come up anew.
    const auto restart = [this](auto...) {
        if (m_ending == Ending::Restart)
            GlobalFuncs::restartPlayer(m_parts.run.core.host);
    };
    // Even without a notice the player gets its goodbye time after the clean-up.
    if (!withNotice)
        return Timer::singleShot(PlayerSetup::kGoodbyeTime, this, restart);

    m_parts.screens.hideSplash();
    AlertTimed::show({.duration = kRestartCountdown,
                      .message = qtTrId("app.playerWillRestart"),
                      .title = qtTrId("alert.header.attention"),
                      .closeMessage = qtTrId("app.autoRestart")},
                     this, restart);
}

void SessionLifecycle::closePlayer()
{
    if (m_parts.run.core.host.isPage())
        restartPlayer(true);
    else
        terminatePlayer();
}

void SessionLifecycle::terminatePlayer()
{
    // A second exit request does nothing, but an exit takes over from a restart still waiting:
    // afterSessionEnd() drops that restart's next step and begins the wait again.
    if (std::exchange(m_ending, Ending::Exit) != Ending::Exit)
        afterSessionEnd([this] { emit terminationDue(); });
}

void SessionLifecycle::terminateSession()
{
    // Set before the call, so that an outcome reported from within the call is not overwritten.
    m_farewellPending = true;
    m_farewell->terminateSession(m_sessionID);
}

void SessionLifecycle::afterSessionEnd(std::function<void()> next)
{
    terminateSession();
    const auto deadline = Clock::uptime() + kLongestFarewell;
    // The timer is shared by all endings. Without this, an exit that overtakes a restart would run
    // both next steps.
    m_farewellPoll.disconnect(this);
    connect(&m_farewellPoll, &Timer::timeout, this, [this, deadline, next = std::move(next)] {
        // Without an answer the ticks at 300, 600, 900 and 1200 ms return here, and the one at
        // about 1500 ms goes on. An answer after 400 ms is noticed at 600 ms.
        if (m_farewellPending && Clock::uptime() < deadline)
            return;
        // The timer repeats, so it is stopped first to let the next step run only once.
        m_farewellPoll.stop();
        next();
    });
    m_farewellPoll.start(kPauseBeforeLeaving);
}

void SessionLifecycle::startPlayerUpdater()
{
    const CoreContext &core = m_parts.run.core;
    m_parts.screens.hideSplash();
    auto *updater = core.stage.popUps().create<PlayerUpdater>(Modality::Modal, core);
    m_parts.screens.present(updater);
    // No installer takes over on a desktop, and nothing would be left on screen.
    connect(updater, &PlayerUpdater::downloadFinished, this, [this] {
        connect(AlertDialog::showInfo(qtTrId("menu.updateSaved")), &AlertDialog::closed, this,
                &SessionLifecycle::terminatePlayer);
    });
    // Last, since it may put a message box above the window.
    updater->init(playerSettings().newPlayerURL, playerSettings());
}

void SessionLifecycle::failWithConnectionError(QAnyStringView site)
{
    // The site is a short mark of the place that met the bad answer, such as "14" for a malformed
    // login answer. The remembered login is left alone, so the next run can use it again.
    qCInfo(lcApp) << "A failed answer ends the run with connection error #" << site.toString();
    m_parts.screens.hideSplash();
    connect(AlertDialog::showError(GlobalFuncs::connectionError(site)), &AlertDialog::closed, this,
            &SessionLifecycle::closePlayer);
}

} // namespace orvelin
