/*
 * Requests the application's and the player's settings from the service, writes the answers into
 * the shared settings record and reports each success by a signal. The answers arrive in handlers
 * registered by the constructor, so a request method says nothing about the outcome. An unusable
 * answer goes to the session as a connection error, and a version mismatch leads to a restart in a
 * page or to the updater elsewhere. The same record carries the offer of a new player, which is
 * withdrawn as soon as it has been made.
 */
#include "app/controller/ServiceSettingsLoader.h"

#include "account/UserInfoVO.h"
#include "app/controller/Notices.h"
#include "app/controller/Screens.h"
#include "app/controller/SessionLifecycle.h"
#include "app/settings/ServiceSettings.h"
#include "core/AgentTraits.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/MessageNotification.h"
#include "core/PlayerSettingsVO.h"
#include "core/PlayerUrlArguments.h"
#include "core/ServiceClient.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "player/VideoView.h"

namespace orvelin {

using namespace GlobalConsts;

ServiceSettingsLoader::ServiceSettingsLoader(const Parts &parts)
    : m_parts(parts)
{
    ServiceClient &service = parts.service;
    // Registered at construction, so the handlers are in place before this object sends its first
    // request.
    service.onLoaded(MainDM::OPN_getAppSettings, this, &ServiceSettingsLoader::onGetAppSettings);
    service.onLoaded(MainDM::OPN_getPlayerSettings, this,
                     &ServiceSettingsLoader::onGetPlayerSettings);
}

// Application settings

void ServiceSettingsLoader::requestAppSettings()
{
    m_parts.service->getAppSettings(m_parts.core.agent.number, ownVersion(), playerType(),
                                    m_parts.settings.languageForcedID);
}

void ServiceSettingsLoader::onGetAppSettings(const Value &answer)
{
    if (!answer.isRecord())
        return m_parts.session.failWithConnectionError("14");

    // Asking for the redirect does not end the handler; the settings are still applied below.
    redirectIfAsked(answer);
    const CoreContext &core = m_parts.core;
    PlayerSettingsVO &settings = m_parts.settings;
    // The call both fills in the settings and judges the version, so the record has been handed
    // over for filling, and the poster is processed, even when the versions turn out not to match.
    const bool compliant =
        applyAppSettings(settings, answer, core.agent.number, core.host.isPage());
    m_parts.playerView.processPoster(settings.poster1);
    if (compliant)
        emit appSettingsApplied();
    else
        onVersionMismatch();
}

void ServiceSettingsLoader::onVersionMismatch()
{
    // The locale must be set before the texts below are looked up, as this path is taken instead
    // of the signal that the settings are applied.
    Texts::setLocale(m_parts.core.agent.defaultLocale());
    m_parts.screens.hideSplash();
    if (!m_parts.core.host.isPage())
        return m_parts.session.startPlayerUpdater();

    const QString text =
        u"%1 [%2].\n\n%3"_s.arg(qtTrId("menu.playerVersionMismatch"), m_parts.settings.plrVersion,
                                qtTrId("menu.clearBrowserCache"));
    // The restart waits until the user has closed the warning. With this object as the context,
    // the connection ends with it.
    connect(AlertDialog::showWarning(text), &AlertDialog::closed, this,
            [this] { m_parts.session.restartPlayer(true); });
}

void ServiceSettingsLoader::redirectIfAsked(const Value &answer)
{
    // The _self target loads the address in place of the current page rather than in a new window.
    if (asksForRedirect(answer))
        m_parts.core.host.openAddress(UserInfoVO::REDIRECT_LINK, u"_self"_s);
}

// Player settings

bool ServiceSettingsLoader::requestPlayerSettings()
{
    const SessionLifecycle &session = m_parts.session;
    // An identifier of nothing but spaces counts as missing. False means that no request was sent,
    // so no answer will follow and the caller has to go on by itself.
    if (session.sessionID().trimmed().isEmpty())
        return false;

    const PlayerUrlArguments arguments(m_parts.core.host);
    PlayerSettingsVO &settings = m_parts.settings;
    settings.agentCode = arguments.getArgument("agc");
    // Taken before the request goes out, so the time measured at the answer covers the whole round
    // trip. A further request overwrites it.
    m_playerSettingsAsked = Clock::uptime();
    m_parts.service->getPlayerSettings({.bypassKey = arguments.getArgument("bypasskey"),
                                        .userCookie = session.userCookie(),
                                        .sessionID = session.sessionID(),
                                        .agent = m_parts.core.agent.number,
                                        .version = ownVersion(),
                                        .playerType = playerType(),
                                        .forcedLanguage = settings.languageForcedID});
    return true;
}

void ServiceSettingsLoader::onGetPlayerSettings(const Value &answer)
{
    redirectIfAsked(answer);
    // The third argument is the time the answer took: asked at an uptime of 5000 and answered at
    // 5300, it is 300. A refused answer ends here without the signal, though a redirect it asked
    // for has already been opened.
    if (!applyPlayerSettings(m_parts.settings, answer, Clock::uptime() - m_playerSettingsAsked))
        return m_parts.session.failWithConnectionError("14");
    emit playerSettingsApplied();
}

void ServiceSettingsLoader::requestServerLabels()
{
    m_parts.session.requestServerLabels();
}

bool ServiceSettingsLoader::offerNewPlayer()
{
    PlayerSettingsVO &settings = m_parts.settings;
    // False means that nothing is shown and newPlayerPassed will not be sent, so the caller
    // carries on at once. After true it has to wait for that signal, which does not come if the
    // updater is started instead.
    if (!settings.newPlayerAvailable)
        return false;

    m_parts.screens.hideSplash();
    // Cleared before the user has answered, so a second call does not put up the same offer again.
    settings.newPlayerAvailable = false;
    const auto passed = [this] { emit newPlayerPassed(); };
    if (!settings.newPlayerInstall) {
        m_parts.notices.showPlayerMessage(settings.newPlayerMessage, passed);
        return true;
    }

    const auto *question =
        MessageNotification::ask(qtTrId("alert.header.attention"), settings.newPlayerMessage);
    connect(question, &MessageNotification::noClickEvent, this, passed);
    connect(question, &MessageNotification::yesClickEvent, this, [this] {
        // In a page, yes leads on just as no does; elsewhere it starts the updater, and
        // newPlayerPassed is not sent.
        if (m_parts.core.host.isPage())
            emit newPlayerPassed();
        else
            m_parts.session.startPlayerUpdater();
    });
    // Any value but 0 puts the focus on the No button; 0 leaves it where the question itself has
    // put it.
    if (settings.newPlayerMessageDefaultButton != 0)
        Focus::set(question->btnNo());
    return true;
}

QString ServiceSettingsLoader::ownVersion() const
{
    return m_parts.core.host.isPage() ? PlayerSettingsVO::playerVersion
                                      : PlayerSettingsVO::apkPlayerVersion;
}

int ServiceSettingsLoader::playerType() const
{
    // Rests on the same test as ownVersion, so the version and the type sent in a request belong
    // together; a change to one test needs the other changed too.
    return m_parts.core.host.isPage() ? PLAYER_TYPE_FLASH : PLAYER_TYPE_ANDROID;
}

} // namespace orvelin
