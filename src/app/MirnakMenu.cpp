#include "app/MirnakMenu.h"

#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/MasterTimer.h"
#include "app/controller/Notices.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/PlayerScreens.h"
#include "app/controller/Screens.h"
#include "app/controller/SessionLifecycle.h"
#include "app/controller/StartupFlow.h"
#include "app/layouts/SetTopBoxLayout.h"
#include "app/layouts/WebLayout.h"
#include "app/menu/MenuContext.h"
#include "guide/Guide.h"
#include "notices/NoticeDialogs.h"
#include "platform/host/Host.h"
#include "player/LumaroMediaPlayback.h"
#include "player/PlayerController.h"

namespace orvelin {
namespace {

std::unique_ptr<Layout> makeLayout(MirnakMenu &menu, int GUIStyle)
{
    if (GUIStyle == GlobalConsts::GUI_STYLE_WEB)
        return std::make_unique<WebLayout>(menu);
    return std::make_unique<SetTopBoxLayout>(menu);
}

} // namespace

MirnakMenu::MirnakMenu(const CoreContext &core, LumaroMediaPlayback &player, int GUIStyle,
                       int colorTheme)
    : m_core(core)
    , m_player(player)
    , m_playerSettings(core.host.capabilities())
    , m_userInfo(core.host.configuration().keys.defaultPin)
    , m_mainDM(core)
    , m_ctrlChannels(core)
    , m_session(std::make_unique<SessionLifecycle>(*this))
    , m_masterTimer(std::make_unique<MasterTimer>(*this))
    , m_localSettings(std::make_unique<LocalSettings>(*this))
    , m_layout(makeLayout(*this, GUIStyle))
    , m_channels(std::make_unique<ChannelCoordinator>(*this))
    , m_playback(std::make_unique<PlayDispatch>(*this))
    , m_screens(std::make_unique<Screens>(*this))
    , m_notices(std::make_unique<Notices>(*this))
    , m_indicators(std::make_unique<OnVideoIndicators>(*this))
    , m_menuContext(std::make_unique<MenuContext>(*this))
    , m_startup(std::make_unique<StartupFlow>(*this))
    , m_playerScreens(std::make_unique<PlayerScreens>(*this))
    , m_playerDialogs(std::make_unique<NoticeDialogs>(core))
{
    m_playerSettings.GUIStyle = GUIStyle;
    m_playerSettings.colorTheme = colorTheme;
}

MirnakMenu::~MirnakMenu() = default;

void MirnakMenu::initializeMenu()
{
    m_player.setJexMenu({*m_session, *m_playback, *m_channels, *m_playerScreens, *m_playerDialogs});
    connect(this, &MirnakMenu::masterTimerEvent, &m_player, &LumaroMediaPlayback::onMasterTimer);
    m_startup->start();
}

Guide *MirnakMenu::guide() const
{
    return m_layout->guide();
}

GuideContext MirnakMenu::guideContext()
{
    return {m_core, *this, m_playerSettings, m_userInfo, m_ctrlChannels, m_player};
}

bool MirnakMenu::isEpgPanelVisible() const
{
    return guide() && guide()->isVisible();
}

bool MirnakMenu::processKbEvent(KeyContext context, KeyEvent &event)
{
    return m_menuContext->processKbEvent(context, event);
}

bool MirnakMenu::isPopupVisible()
{
    return m_screens->isPopupVisible();
}

QString MirnakMenu::getDisabledChannelInfoMsg(bool isDemoReg) const
{
    return m_channels->getDisabledChannelInfoMsg(isDemoReg);
}

int MirnakMenu::getAudioLangCount() const
{
    return m_layout->getAudioLangCount();
}

void MirnakMenu::showControlMenu()
{
    m_screens->showControlMenu();
}

void MirnakMenu::showChannelList()
{
    m_channels->toggleChannelListScreen();
}

void MirnakMenu::showUserPanelTab(int tab)
{
    m_screens->showUserPanelTab(tab);
}

} // namespace orvelin
