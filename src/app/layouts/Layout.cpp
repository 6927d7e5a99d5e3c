/*
 * Answers what does not depend on the style. Widgets and visibility are looked up through the
 * roles, so a layout that lacks a role, or has not made its screen yet, yields null or false. The
 * audio-language methods go to the channel model, and WebLayout falls back on them until its guide
 * panel exists.
 */
#include "app/layouts/Layout.h"

#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "channels/ControlChannels.h"
#include "guide/Guide.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"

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

bool Layout::isGuideShown() const
{
    const Guide *shown = guide();
    return shown && shown->isVisible();
}

bool Layout::isChannelBarShown()
{
    const QWidget *bar = channelBarWidget();
    return bar && bar->isVisible();
}

// In a layout without a channel bar this is false every time, and showPanels() alone decides
// whether anything appears.
bool Layout::onArrowKey()
{
    if (isChannelBarShown())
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
    return channels().getSelectedChannelAudioCount();
}

QStringList Layout::getChanAudioLangList() const
{
    return channels().getChanAudioLangList();
}

int Layout::getSelectedAudLangNdx() const
{
    return channels().selectedChannelAudioIndex();
}

void Layout::setSelectedAudLangNdx(int index)
{
    channels().setSelectedAudLangNdx(index);
    // The player counts from 1, so index 0 goes out as 1. A negative index reaches the channel
    // model only.
    if (index >= 0)
        playerCommands().setAudioLang(index + 1, true);
}

void Layout::updateAudLangSelection(int)
{
    channels().setSelectedChannelAudioIndex(playerState().getAudioLangNdx());
}

void Layout::adoptGuide(Guide *guide)
{
    connect(guide, &Guide::playItem, this, &Layout::playItem);
    connect(guide, &Guide::epgInitializedEvent, this, &Layout::epgInitialized);
}

} // namespace orvelin
