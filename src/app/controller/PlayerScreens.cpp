/*
 * Forwards the player shell's requests about the surrounding screens to the layout, the screens,
 * the indicators, the local settings or the user commands, and keeps no state besides references
 * to them, which must therefore outlive it. The panel measures are worked out here, from the
 * widgets as they stand at the time of the call.
 */
#include "app/controller/PlayerScreens.h"

#include "app/commands/UserCommands.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"

namespace orvelin {

PlayerScreens::PlayerScreens(const Parts &parts)
    : m_parts(parts)
{}

bool PlayerScreens::isChannelPanelVisible() const
{
    return m_parts.layout.isChannelBarShown();
}

double PlayerScreens::channelPanelHeight(bool evenIfHidden) const
{
    const QWidget *bar = m_parts.layout.channelBarWidget();
    // A bar 120 high that is hidden counts as 0, or as 120 with evenIfHidden; without a bar the
    // answer is 0 either way.
    return bar && (evenIfHidden || m_parts.layout.isChannelBarShown()) ? bar->height() : 0;
}

// The gap counts only together with the panel: a widget 300 wide with a gap of 10 gives 310 while
// shown, and 0, not 10, while hidden unless evenIfHidden is set.
double PlayerScreens::epgPanelWidth(bool evenIfHidden) const
{
    const GuidePanel *panel = m_parts.layout.guidePanel();
    const QWidget *widget = panel ? panel->panelWidget() : nullptr;
    // The guide panel is the layout's guide.
    return widget && (evenIfHidden || m_parts.layout.isGuideShown())
               ? widget->width() + panel->edgeGap()
               : 0;
}

double PlayerScreens::getControlBarScaleFactor() const
{
    return m_parts.screens.controlBarScaleFactor();
}

void PlayerScreens::adjustForMobile()
{
    m_parts.localSettings.adjustForMobile();
}

void PlayerScreens::showChannelPanel()
{
    // A layout without a channel bar drops the request silently.
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->showChannelPanel();
}

void PlayerScreens::closeChannelPanel()
{
    if (ChannelBar *bar = m_parts.layout.channelBar())
        bar->closeChannelPanel();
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
    // Goes through the user commands rather than straight to a screen, as help and the channel
    // list do below, so these requests take the same path as the control bar's buttons.
    m_parts.commands.run(UserCommand::OpenNowOn);
}

void PlayerScreens::toggleHelpScreen()
{
    m_parts.commands.run(UserCommand::Help);
}

void PlayerScreens::toggleChannelListScreen()
{
    m_parts.commands.run(UserCommand::ChannelList);
}

void PlayerScreens::showTouchInfoScreen()
{
    m_parts.indicators.showTouchInfoScreen();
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
    // True asks for the delayed variant, which places the captions after the layout has settled.
    m_parts.indicators.resizeCCInfo(true);
}

// The minutes are dropped; the indicator gets only the icon and the kind.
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
