#include "app/layouts/Layout.h"

#include "app/MirnakMenu.h"
#include "app/controller/PlayDispatch.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "guide/Guide.h"
#include "player/LumaroMediaPlayback.h"

namespace orvelin {

QWidget *Layout::channelBarWidget()
{
    const ChannelBar *bar = channelBar();
    return bar ? bar->barWidget() : nullptr;
}

QWidget *Layout::guidePanelWidget()
{
    const GuidePanel *panel = guidePanel();
    return panel ? panel->panelWidget() : nullptr;
}

bool Layout::onArrowKey()
{
    if (const QWidget *bar = channelBarWidget(); bar && bar->isVisible())
        return true;
    showPanels(true);
    return false;
}

void Layout::languageChange()
{
    if (guide())
        guide()->languageChange();
}

int Layout::getAudioLangCount() const
{
    return m_menu.ctrlChannels().getSelectedChannelAudioCount();
}

QStringList Layout::getChanAudioLangList() const
{
    return m_menu.ctrlChannels().getChanAudioLangList();
}

int Layout::getSelectedAudLangNdx() const
{
    return m_menu.ctrlChannels().selectedChannelAudioIndex();
}

void Layout::setSelectedAudLangNdx(int index)
{
    m_menu.ctrlChannels().setSelectedAudLangNdx(index);
    if (index >= 0)
        m_menu.player().setAudioLang(index + 1, true);
}

void Layout::updateAudLangSelection(int)
{
    m_menu.ctrlChannels().setSelectedChannelAudioIndex(m_menu.player().getAudioLangNdx());
}

void Layout::adoptGuide(Guide *guide)
{
    connect(guide, &Guide::playItem, &m_menu.playback(), &PlayDispatch::onPlayItem);
    connect(guide, &Guide::epgInitializedEvent, this, &Layout::epgInitialized);
}

} // namespace orvelin
