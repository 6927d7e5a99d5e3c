/*
 * Fetches announcement texts and opens a modal window for each that turns out not to be blank. The
 * show methods only start a load; the window is made when the loader reports its text. Closing the
 * survey leads on to the promotion, and what must be remembered about a closed window is written
 * to the local settings.
 */
#include "app/controller/Announcements.h"

#include "account/UserInfoVO.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/Screens.h"
#include "app/windows/WhatsNew.h"
#include "controls/CheckBox.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/PopUpUtils.h"
#include "notices/FreeMinutesScreen.h"
#include "notices/QuizScreen.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"

namespace orvelin {

Announcements::Announcements(const Parts &parts)
    : m_parts(parts)
    , m_wnMsgLoader(parts.core.host)
    , m_promotionLoader(parts.core.host)
{
    // Connected once for the loaders' whole life, so each further load arrives at the same method.
    connect(&m_wnMsgLoader, &DocumentLoader::loaded, this, &Announcements::openWhatsNew);
    connect(&m_promotionLoader, &DocumentLoader::loaded, this, &Announcements::openFreeMinutes);
}

void Announcements::showWhatsNewScreen()
{
    m_wnMsgLoader.load(u"whatsnew.xml"_s);
}

void Announcements::openWhatsNew(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    auto *window = m_parts.core.stage.popUps().create<WhatsNew>(Modality::Modal);
    window->setValues(text.trimmed(), qtTrId("menu.whatsNew"));
    connect(window, &WhatsNew::closeMsg, this, [this] {
        // The version is stored on closing, not on opening, so a window that was never closed
        // leaves no mark.
        m_parts.localSettings.store(&SettingsModel::playerVersion,
                                    QString(PlayerSettingsVO::playerVersion));
        m_parts.channelList.refreshChannelList();
        m_parts.screens.resizeComponents();
    });
}

void Announcements::showQuizScreen()
{
    auto *quiz = m_parts.core.stage.popUps().create<QuizScreen>(Modality::Modal, m_parts.core);
    quiz->setParams(m_parts.user.userID);
    m_parts.screens.present(quiz);
    connect(quiz, &QuizScreen::closeQuizScreen, this, [this, quiz] {
        PopUpUtils::removePopUp(quiz);
        showFreeMinutesScreen();
    });
}

void Announcements::showFreeMinutesScreen()
{
    const UserInfoVO &user = m_parts.user;
    const SettingsModel &settings = m_parts.localSettings.userSettings();
    // Both numbers must match for the message to stay hidden. With 7 and 2 stored, a user record
    // with 7 and 3 shows the message again.
    const bool hidden = settings.oppProcID == user.opp_ProcessingID
                        && settings.oppShowMsgNdx == user.opp_ShowMsgNdx;
    // An index of 0 or below, or a blank message, means there is nothing to load.
    if (user.opp_ShowMsgNdx > 0 && !user.opp_Message.trimmed().isEmpty() && !hidden)
        m_promotionLoader.load(
            FreeMinutesScreen::messageAddress(user.opp_Message, user.opp_PinCode));
}

void Announcements::openFreeMinutes(const QString &html)
{
    if (html.trimmed().isEmpty())
        return;
    const UserInfoVO &user = m_parts.user;
    auto *screen = m_parts.core.stage.popUps().create<FreeMinutesScreen>(Modality::Modal);
    screen->setParams(html, user.opp_PinCode, user.opp_ProcessingID, user.opp_ShowMsgNdx);
    m_parts.screens.present(screen);
    // The numbers are read from the user's record when the screen closes, so the record must still
    // exist then.
    connect(screen, &FreeMinutesScreen::closePhoneAdScreen, this, [this, screen, &user] {
        PopUpUtils::removePopUp(screen);
        if (!screen->ckbHideScreen->isSelected())
            return;
        // The two are stored together, because showFreeMinutesScreen() hides the message only if
        // both agree.
        m_parts.localSettings.store(&SettingsModel::oppProcID, user.opp_ProcessingID);
        m_parts.localSettings.store(&SettingsModel::oppShowMsgNdx, user.opp_ShowMsgNdx);
    });
}

} // namespace orvelin
