/*
 * Builds the notice windows and turns their buttons into signals or calls to other controllers.
 * The demo notice takes two steps: showDemoUserMsg() asks for a document in the user's language,
 * and completeDemoNotice() joins it to a text made from the time limits once the load has ended.
 * Both notices then go through showMessage(). m_demoDocument remembers between calls whether the
 * document has been asked for.
 */
#include "app/controller/Notices.h"

#include "account/UserInfoVO.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/PageBookmark.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/UserPanelOwner.h"
#include "app/layouts/Layout.h"
#include "core/AgentTraits.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "notices/Notification.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"
#include "player/PlayerMessage.h"

namespace orvelin {
namespace {

constexpr auto kKeysAfterDemoNotice = 300ms;

QString demoDocumentName()
{
    // The language id is the index, so the order has to match the ids, which must lie between 0
    // and 3. Id 2, for example, gives demomessage_ru.xml.
    constexpr QLatin1StringView kSuffixByLanguage[] = {".xml"_L1, "_en.xml"_L1, "_ru.xml"_L1,
                                                       "_ro.xml"_L1};
    return "demomessage"_L1 + kSuffixByLanguage[Texts::id()];
}

} // namespace

Notices::Notices(const Parts &parts)
    : m_parts(parts)
    , m_demoMsgLoader(m_parts.core.host)
{
    // A failed load ends in the same place as a good one, so the notice appears even without the
    // document.
    connect(&m_demoMsgLoader, &DocumentLoader::failed, this, &Notices::completeDemoNotice);
    connect(&m_demoMsgLoader, &DocumentLoader::loaded, this, [this](const QString &text) {
        m_demoDocument = text;
        completeDemoNotice();
    });
}

void Notices::showMessage(const QString &message)
{
    const UserInfoVO &user = m_parts.user;
    auto *notice = m_parts.core.stage.popUps().create<Notification>(Modality::Modal);
    connect(notice, &Notification::subscribeMsg, this, &Notices::onSubscribeMsgHandler);
    connect(notice, &Notification::closeMsg, this, &Notices::noticeClosed);
    // One signal serves both buttons; its flag tells registering from logging in.
    connect(notice, &Notification::registerMsg, this, [this] { emit loginWanted(true); });
    connect(notice, &Notification::showLoginMsg, this, [this] { emit loginWanted(false); });
    connect(notice, &Notification::logoutRestart, this, &Notices::logoutWanted);
    connect(notice, &Notification::restartPlayer, this, &Notices::restartWanted);
    notice->setCloseButton(false,
                           m_parts.bookmark.isWaiting() ? qtTrId("menu.playLink") : QString());
    notice->setValues(message, qtTrId("alert.header.attention"), user.eMail,
                      m_parts.settings.agentSupportEmail, user.isDemo(), user.demoExpired,
                      user.subExpDate);
}

void Notices::onSubscribeMsgHandler()
{
    // Where subscribing is done in the user panel, the player goes on running; the other way ends
    // in a restart, in a page or not.
    if (!m_parts.core.agent.subscribesOnSupportSite)
        return m_parts.userPanel.showUserPanel(GlobalConsts::USER_PANEL_SETTINGS);
    if (Host &host = m_parts.core.host; host.isPage())
        host.openAddress(m_parts.settings.agentSupportSite, u"_blank"_s);
    emit restartWanted();
}

void Notices::showDemoUserMsg(bool showNotice)
{
    // Set ahead of the early returns, so hasShownDemoNotice() tells that this method was called,
    // not that a window opened.
    m_demoUserMsgVisible = true;
    const UserInfoVO &user = m_parts.user;
    if (user.isRegistered() && !showNotice)
        return emit restartWanted();
    if (!user.isDemo() && !user.isRegistered())
        return;

    if (m_demoDocument)
        return completeDemoNotice();
    // The empty text marks the document as asked for. Later calls find a value and use what it
    // holds instead of loading again.
    m_demoDocument.emplace();
    m_demoMsgLoader.load(demoDocumentName());
}

QString Notices::demoMessage() const
{
    const PlayerSettingsVO &settings = m_parts.settings;
    // The limits are held in seconds: 7200 becomes 2 hours here, and 900 becomes 15 minutes below.
    // The closing bold tag is added in code, so the translated text before the number has to open
    // it.
    const QString period = u' ' + qtTrId("menu.demoMsg.3")
                           + QString::number(settings.timerDemoIpPurge / 3600) + "</b> "_L1
                           + qtTrId("menu.hour");
    const QString registered = qtTrId("menu.demoMsg.5")
                               + QString::number(settings.delayInSecRegUser / 60) + "</b> "_L1
                               + qtTrId("menu.minute") + period + qtTrId("menu.demoMsg.7");
    // A registered user reads only about the registered limits. A demo user reads their own limits
    // first and then, on a new line, what registering would give.
    if (!m_parts.user.isDemo())
        return registered;
    return qtTrId("menu.demoMsg.1") + QString::number(settings.delayInSecDemoUser / 60)
           + qtTrId("menu.demoMsg.2") + period + qtTrId("menu.demoMsg.4") + u'\n' + registered;
}

void Notices::completeDemoNotice()
{
    // The user may have logged in while the document was on its way.
    if (m_parts.user.isSubscribed()) {
        if (m_parts.layout.guide() || m_parts.layout.channelBarWidget())
            m_parts.playback.stopPlayback();
        else if (m_parts.localSettings.userSettings().startupOption
                 == GlobalConsts::STARTUP_SHOW_MENU)
            emit commandWanted({UserCommand::ControlMenu});
    }
    // After a failed load the document is still the empty text, which leaves the message by
    // itself.
    showMessage(demoMessage() + m_demoDocument.value_or(QString()));
    emit demoNoticeShown(kKeysAfterDemoNotice);
}

void Notices::showPlayerMessage(const QString &message, std::function<void()> onClose)
{
    auto *window = m_parts.core.stage.popUps().create<PlayerMessage>(Modality::Modal);
    // This object is the connection's context, so the callback is no longer called once the object
    // is gone.
    connect(window, &PlayerMessage::closeMsg, this, std::move(onClose));
    window->setValues(message, qtTrId("alert.header.attention"));
}

} // namespace orvelin
