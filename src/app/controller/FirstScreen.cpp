/*
 * Turns three signals of the start-up flow into the first thing on screen and reports the outcome
 * back. The signal for the start channel may leave a wish to resume in m_resumesLastItem, so it
 * has to arrive before open() for that wish to count. open() prefers playing to the newer-player
 * offer, and the offer to the start-up option. continueAfterNotice() is the shorter way in after a
 * notice: it makes no offer and asks for the player settings if no screen can be chosen yet.
 */
#include "app/controller/FirstScreen.h"

#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/PageBookmark.h"
#include "app/controller/ServiceSettingsLoader.h"
#include "app/controller/StartupFlow.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/Layout.h"
#include "app/settings/StartupChoices.h"
#include "core/PlayerSettingsVO.h"
#include "guide/Guide.h"
#include "platform/base/Timer.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kBeforePlay = 100ms;

} // namespace

FirstScreen::FirstScreen(const Parts &parts)
    : m_parts(parts)
{
    const StartupFlow *startup = &parts.startup;
    connect(startup, &StartupFlow::startChannelDue, this, &FirstScreen::showStartChannel);
    connect(startup, &StartupFlow::firstScreenDue, this, &FirstScreen::open);
    connect(startup, &StartupFlow::afterNoticeDue, this, &FirstScreen::continueAfterNotice);
}

void FirstScreen::showStartChannel(bool resumeLastItem)
{
    // The flag is set here but not cleared: a later call with false leaves an earlier wish
    // standing until playOnStartup() takes it.
    if (resumeLastItem)
        m_resumesLastItem = true;
    m_parts.channelList.showStartChannel();
}

void FirstScreen::open()
{
    if (m_parts.bookmark.isWaiting() || m_resumesLastItem)
        return Timer::singleShot(kBeforePlay, this, [this] { playOnStartup(); });
    if (m_parts.serviceSettings.offerNewPlayer())
        return;

    const int option = m_parts.localSettings.userSettings().startupOption;
    // The menu option without a menu falls to the last branch, so the start-up is completed all
    // the same.
    const bool hasMenu = m_parts.settings.flashVersionNum_() > kLastWebOnlyRuntime;
    if (option == STARTUP_SHOW_CHANNELS) {
        m_parts.channelList.setChannelListModalTransparency();
        openChannelList();
        m_parts.startup.onChannelListOpened();
    } else if (option == STARTUP_SHOW_MENU && hasMenu) {
        emit commandWanted({UserCommand::ControlMenu});
        m_parts.startup.onMenuOpened();
    } else {
        m_parts.startup.completeWithoutFirstScreen();
    }
}

void FirstScreen::playOnStartup()
{
    // Both wishes are taken out as they are read, so a second call does not play them again. The
    // bookmark wins over the unfinished item, and the start-up completes even without a guide.
    const QString bookmark = std::exchange(m_parts.bookmark.reference, {});
    const bool resumes = std::exchange(m_resumesLastItem, false);
    if (Guide *guide = m_parts.layout.guide(); guide && !bookmark.isEmpty())
        guide->playBookmarkByGUID(bookmark);
    else if (guide && resumes)
        guide->playLastUnfinishedItem();
    m_parts.startup.completeAfterPlaying();
}

void FirstScreen::continueAfterNotice()
{
    if (m_parts.bookmark.isWaiting())
        playOnStartup();
    else if (!openStartupScreen())
        m_parts.startup.requestPlayerSettings();
}

bool FirstScreen::openStartupScreen()
{
    // The first loadLocalSettings() fills the defaults; until then the option in the record is not
    // acted on.
    if (!m_parts.localSettings.defaults())
        return false;
    const int option = m_parts.localSettings.userSettings().startupOption;
    if (option == STARTUP_SHOW_CHANNELS)
        openChannelList();
    else if (option == STARTUP_SHOW_MENU)
        emit commandWanted({UserCommand::ControlMenu});
    else if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->showChannelPanel();
    // True means that the settings were in force, even if there was no channel bar to open.
    return true;
}

void FirstScreen::openChannelList()
{
    // A list that the user has opened in the meantime stays open.
    if (!m_parts.channelList.visibleList())
        m_parts.channelList.toggleChannelListScreen();
}

} // namespace orvelin
