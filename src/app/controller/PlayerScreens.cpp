#include "app/controller/PlayerScreens.h"

#include "app/MirnakMenu.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/Notices.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"

namespace orvelin {

bool PlayerScreens::isChannelPanelVisible() const
{
    const QWidget *bar = m_menu.layout().channelBarWidget();
    return bar && bar->isVisible();
}

double PlayerScreens::channelPanelHeight(bool evenIfHidden) const
{
    const QWidget *bar = m_menu.layout().channelBarWidget();
    return bar && (evenIfHidden || bar->isVisible()) ? bar->height() : 0;
}

double PlayerScreens::epgPanelWidth(bool evenIfHidden) const
{
    const GuidePanel *panel = m_menu.layout().guidePanel();
    const QWidget *widget = panel ? panel->panelWidget() : nullptr;
    return widget && (evenIfHidden || widget->isVisible()) ? widget->width() + panel->edgeGap() : 0;
}

double PlayerScreens::getControlBarScaleFactor() const
{
    const bool touch = m_menu.playerSettings().mobileMode_ == 1 && !m_menu.core().host.isPage();
    return touch ? GlobalConsts::C_BAR_SCALE_FACTOR : 1;
}

void PlayerScreens::adjustForMobile()
{
    m_menu.localSettings().adjustForMobile();
}

void PlayerScreens::showChannelPanel()
{
    if (ChannelBar *bar = m_menu.layout().channelBar())
        bar->showChannelPanel();
}

void PlayerScreens::closeChannelPanel()
{
    if (ChannelBar *bar = m_menu.layout().channelBar())
        bar->closeChannelPanel();
}

void PlayerScreens::toggleChannelForm()
{
    m_menu.screens().toggleChannelForm();
}

void PlayerScreens::showPanels(bool show)
{
    m_menu.layout().showPanels(show);
}

void PlayerScreens::showNowOn()
{
    m_menu.screens().openGuideAt(&Guide::showNowOn);
}

void PlayerScreens::toggleHelpScreen()
{
    m_menu.screens().toggleHelpScreen();
}

void PlayerScreens::toggleChannelListScreen()
{
    m_menu.channels().toggleChannelListScreen();
}

void PlayerScreens::showTouchInfoScreen()
{
    m_menu.notices().showTouchInfoScreen();
}

void PlayerScreens::setFocus()
{
    m_menu.screens().setFocus();
}

void PlayerScreens::itemIsPlaying()
{
    m_menu.layout().itemIsPlaying();
}

void PlayerScreens::displayCurrentShowInfo()
{
    m_menu.indicators().displayCurrentShowInfo();
}

void PlayerScreens::showCaption(const QString &text, int begin, int end)
{
    m_menu.indicators().showCaption(text, begin, end);
}

void PlayerScreens::resizeCCInfo()
{
    m_menu.indicators().resizeCCInfo(true);
}

void PlayerScreens::jumpAction(const QIcon &icon, int kind, int)
{
    m_menu.indicators().jumpAction(icon, kind);
}

void PlayerScreens::startPlayerActionFFRW()
{
    m_menu.indicators().startPlayerActionFFRW();
}

void PlayerScreens::showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset)
{
    m_menu.indicators().showPlayerActionFFRW(forward, rewind, offset);
}

} // namespace orvelin
