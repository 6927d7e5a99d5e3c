#include "app/controller/PlayerScreens.h"

#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/Notices.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/Layout.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"

namespace orvelin {

PlayerScreens::PlayerScreens(const Parts &parts)
    : m_parts(parts)
{}

bool PlayerScreens::isChannelPanelVisible() const
{
    const QWidget *bar = m_parts.layout.channelBar();
    return bar && bar->isVisible();
}

double PlayerScreens::channelPanelHeight(bool evenIfHidden) const
{
    const QWidget *bar = m_parts.layout.channelBar();
    return bar && (evenIfHidden || bar->isVisible()) ? bar->height() : 0;
}

double PlayerScreens::epgPanelWidth(bool evenIfHidden) const
{
    const Layout &layout = m_parts.layout;
    const QWidget *panel = layout.sidePanel();
    return panel && (evenIfHidden || panel->isVisible()) ? panel->width() + layout.edgeGap() : 0;
}

double PlayerScreens::getControlBarScaleFactor() const
{
    const bool touch = m_parts.settings.mobileMode_ == 1 && !m_parts.core.host.isPage();
    return touch ? GlobalConsts::C_BAR_SCALE_FACTOR : 1;
}

void PlayerScreens::adjustForMobile()
{
    m_parts.localSettings.adjustForMobile();
}

void PlayerScreens::showChannelPanel()
{
    m_parts.layout.showChannelPanel();
}

void PlayerScreens::closeChannelPanel()
{
    m_parts.layout.closeChannelPanel();
}

void PlayerScreens::toggleChannelForm()
{
    m_parts.screens.toggleChannelForm();
}

void PlayerScreens::showPanels(bool show)
{
    m_parts.layout.showPanels(show);
}

void PlayerScreens::showNowOn()
{
    m_parts.screens.openGuideAt(&Guide::showNowOn);
}

void PlayerScreens::toggleHelpScreen()
{
    m_parts.screens.toggleHelpScreen();
}

void PlayerScreens::toggleChannelListScreen()
{
    m_parts.channels.toggleChannelListScreen();
}

void PlayerScreens::showTouchInfoScreen()
{
    m_parts.notices.showTouchInfoScreen();
}

void PlayerScreens::setFocus()
{
    m_parts.screens.setFocus();
}

void PlayerScreens::itemIsPlaying()
{
    m_parts.layout.itemIsPlaying();
}

void PlayerScreens::displayCurrentShowInfo()
{
    m_parts.indicators.displayCurrentShowInfo();
}

void PlayerScreens::showCaption(const QString &text, int begin, int end)
{
    m_parts.indicators.showCaption(text, begin, end);
}

void PlayerScreens::resizeCCInfo()
{
    m_parts.indicators.resizeCCInfo(true);
}

void PlayerScreens::jumpAction(const QIcon &icon, int kind, int)
{
    m_parts.indicators.jumpAction(icon, kind);
}

void PlayerScreens::startPlayerActionFFRW()
{
    m_parts.indicators.startPlayerActionFFRW();
}

void PlayerScreens::showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset)
{
    m_parts.indicators.showPlayerActionFFRW(forward, rewind, offset);
}

} // namespace orvelin
