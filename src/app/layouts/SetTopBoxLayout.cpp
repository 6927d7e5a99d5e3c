/*
 * Runs the layout around one modal guide, which the first showStartChannel() makes and later ones
 * use again; until then most requests find a null pointer and do nothing. Showing and hiding go
 * through showComboEPG() and onHideComboEPG(), which trade the guide for the player's control bar
 * and back. Whether the guide may close is a flag kept in it: itemIsPlaying() sets it and
 * onPlaybackStopped() clears it.
 */
#include "app/layouts/SetTopBoxLayout.h"

#include "app/controller/LocalSettings.h"
#include "channels/ChannelListHiRes.h"
#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/overlays/JexSplashProgress.h"
#include "core/overlays/JexSplashScreen.h"
#include "guide_fullscreen/ComboEPG.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "player/VideoView.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr int kGuideMarginPixels = 20;
constexpr auto kSettleAfterLoad = 100ms;

} // namespace

SetTopBoxLayout::SetTopBoxLayout(const Parts &parts)
    : Layout(parts)
{
    const ControlChannels *channels = &parts.guide.channels;
    connect(channels, &ControlChannels::channelsInitializedEvent, this,
            &Layout::channelsInitialized);
    connect(channels, &ControlChannels::fault, this, &Layout::channelsFailed);
    connect(channels, &ControlChannels::clickNextChannelEvent, this, &Layout::playChannel);
}

void SetTopBoxLayout::loadChannels()
{
    channels().setParamsAndGetInfo(m_parts.channelSettings, {}, user());
}

void SetTopBoxLayout::showStartChannel(int channelID)
{
    if (!m_comboEPG)
        return createComboEPG(channelID);
    // isLoaded() reads this flag, so it is cleared before the guide turns to the new channel.
    m_comboEPG->setFormLoaded(false);
    m_comboEPG->setChannelByID(channelID);
    showComboEPG();
}

bool SetTopBoxLayout::isLoaded() const
{
    return m_comboEPG && m_comboEPG->formLoaded();
}

void SetTopBoxLayout::onCorePlayerLoaded()
{
    if (m_comboEPG)
        m_comboEPG->initSelections();
}

Guide *SetTopBoxLayout::guide() const
{
    return m_comboEPG;
}

ChannelListScreen *SetTopBoxLayout::createChannelList()
{
    return new ChannelListHiRes(core(), channels(), m_parts.channelSettings, user());
}

int SetTopBoxLayout::channelForList() const
{
    return m_comboEPG ? m_comboEPG->playingItem().channelID : -1;
}

void SetTopBoxLayout::toggleChannelForm()
{
    if (isGuideShown())
        onHideComboEPG();
    else if (m_comboEPG)
        showComboEPG();
}

void SetTopBoxLayout::showPanels(bool show)
{
    // The comparison makes a toggle into a request for one state: asking for a guide that is
    // already shown must not hide it. Until the guide has all its data, neither direction works.
    if (m_comboEPG && m_comboEPG->allDataCollected() && show != isGuideShown())
        toggleChannelForm();
}

void SetTopBoxLayout::itemIsPlaying()
{
    // Only the first call after a stop gets past this line. Later ones find the permission given
    // and leave alone a guide that the user has called up meanwhile.
    if (!m_comboEPG || m_comboEPG->canCloseForm())
        return;
    // The permission has to come first, because the unforced hide below is refused without it.
    m_comboEPG->setCanCloseForm(true);
    onHideComboEPG();
}

void SetTopBoxLayout::onPlaybackStopped()
{
    if (m_comboEPG)
        m_comboEPG->setCanCloseForm(false);
}

void SetTopBoxLayout::beforePlay()
{
    // Forced, because the programme is only about to load and the permission to close may not have
    // been given yet.
    if (isGuideShown())
        onHideComboEPG(true);
}

void SetTopBoxLayout::resizeScreens()
{
    // A guide that is shown also exists, so the calls below need no null check.
    if (!isGuideShown())
        return;
    positionComboEPG();
    m_comboEPG->resizeAllControls();
}

void SetTopBoxLayout::focusGuide()
{
    if (isGuideShown())
        m_comboEPG->restoreFocus();
    else
        Focus::set(&playerView().focusHolder());
}

void SetTopBoxLayout::applySettings()
{
    if (m_comboEPG)
        m_comboEPG->setGridMode(settings().mobileMode_ == 1);
}

void SetTopBoxLayout::playChannel(const ChannelSelectedEvent &channel)
{
    // The channel model's selection moves even when there is no guide to play the channel.
    channels().setSelectedChannelButton(channels().getChannelButton(channel.channelID));
    if (!m_comboEPG)
        return;
    m_comboEPG->setChannelByID(channel.channelID);
    m_comboEPG->playLastAvailableItem();
    // Not forced: the guide stays up while its data is incomplete or it may not close.
    onHideComboEPG();
}

void SetTopBoxLayout::playTypedChannel(int number)
{
    // A single digit is a group in a layout with a channel bar, and nothing here.
    if (m_comboEPG)
        m_comboEPG->playChannelByShortcut(number >= 10 ? number : 0);
}

void SetTopBoxLayout::clickNextChannel(bool up)
{
    channels().clickNextChannel(up);
}

void SetTopBoxLayout::clickCurrentChannel_()
{
    if (m_comboEPG)
        m_comboEPG->playLiveSelectedChannel();
}

void SetTopBoxLayout::setShowStreamDelay()
{
    if (m_comboEPG)
        m_comboEPG->setStreamInfoVisible(settings().showBufferInfo);
}

void SetTopBoxLayout::toggleBufferInfo()
{
    if (!m_comboEPG)
        return;
    m_parts.localSettings.setShowBufferInfo(!settings().showBufferInfo);
    m_comboEPG->toggleBufferInfo();
}

void SetTopBoxLayout::createComboEPG(int startChannelID)
{
    Stage &stage = core().stage;
    m_comboEPG = stage.popUps().create<ComboEPG>(Modality::Modal, m_parts.guide);
    m_comboEPG->init(stage.height(), stage.width());

    adoptGuide(m_comboEPG);
    // The lambda leaves `force` at its default, so a close request from the guide itself is held
    // to the same conditions as any other. The connections are made before setParams() and
    // showForm(), so that no signal raised in those calls is missed.
    connect(m_comboEPG, &ComboEPG::closeComboEpg, this, [this] { onHideComboEPG(); });
    connect(m_comboEPG, &ComboEPG::comboEPGLoadedEvent, this, [this] {
        Timer::singleShot(kSettleAfterLoad, this, [this] { emit screensLoaded(); });
    });

    m_comboEPG->setParams(startChannelID);
    Focus::set(m_comboEPG);
    m_comboEPG->showForm();
    m_comboEPG->positionScreenToCenter();
    emit corePlayerLoaded();
}

void SetTopBoxLayout::showComboEPG()
{
    // A request that comes late, such as a click's once the time for a second has passed, may find
    // a window that has opened meanwhile: that keeps the keys, so it must stay in sight.
    if (!isUnderWindow())
        core().stage.popUps().bringToFront(m_comboEPG);
    playerView().setControlBarVisibility(false, true);
    positionComboEPG();
    m_comboEPG->showForm();
    m_comboEPG->restoreFocus();
}

bool SetTopBoxLayout::isUnderWindow() const
{
    const PopUpStack &popUps = core().stage.popUps();
    const QList<QWidget *> stack = popUps.all();
    const QList<QWidget *> modal = popUps.visibleModal();
    const auto holdsKeys = [&modal](const QWidget *popUp) {
        return modal.contains(popUp) && !qobject_cast<const JexSplashScreen *>(popUp)
               && !qobject_cast<const JexSplashProgress *>(popUp);
    };
    // The search starts just above the guide. With the stack guide, splash, dialog the index is 0
    // and the search begins at 1: the splash is passed over and the dialog counts. If the guide
    // were not on the stack, indexOf() would give -1 and the whole stack would be searched.
    return std::any_of(stack.cbegin() + stack.indexOf(m_comboEPG) + 1, stack.cend(), holdsKeys);
}

void SetTopBoxLayout::positionComboEPG()
{
    const Stage &stage = core().stage;
    // Dividing by the scale factor keeps the margin at about 20 pixels on the screen: a factor of
    // 2 gives 10, and 1.5 gives 13 after rounding.
    const int margin = qRound(kGuideMarginPixels / stage.scaleFactor());
    m_comboEPG->move(margin, margin);
    m_comboEPG->positionForm(stage.height(), stage.width(), false);
}

void SetTopBoxLayout::onHideComboEPG(bool force)
{
    // Without force three things must hold: the guide is shown, it has its data, and it may close.
    // A forced call skips the null check too, so its caller has to know that the guide exists, as
    // beforePlay() does.
    if (!force && !(isGuideShown() && m_comboEPG->allDataCollected() && m_comboEPG->canCloseForm()))
        return;
    m_comboEPG->hide();
    m_comboEPG->hideForm();
    playerView().setControlBarVisibility(true, true);
    // Raised last, when the guide is hidden already, so that focusGuide() chooses the picture and
    // not the guide.
    emit focusWanted();
}

} // namespace orvelin
