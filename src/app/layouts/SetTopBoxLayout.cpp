#include "app/layouts/SetTopBoxLayout.h"

#include "app/MirnakMenu.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/Screens.h"
#include "channels/ChannelListHiRes.h"
#include "guide_fullscreen/ComboEPG.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "player/LumaroMediaPlayback.h"

namespace orvelin {
namespace {

constexpr int kGuideMarginPixels = 20;
constexpr auto kSettleAfterLoad = 100ms;

} // namespace

SetTopBoxLayout::SetTopBoxLayout(MirnakMenu &menu)
    : Layout(menu)
{
    ControlChannels *channels = &menu.ctrlChannels();
    connect(channels, &ControlChannels::channelsInitializedEvent, this,
            &Layout::channelsInitialized);
    connect(channels, &ControlChannels::clickNextChannelEvent, this, &Layout::playChannel);
}

void SetTopBoxLayout::loadChannels()
{
    m_menu.ctrlChannels().setParamsAndGetInfo(m_menu.playerSettings(), {}, m_menu.userInfo());
}

void SetTopBoxLayout::showStartChannel(int channelID)
{
    if (!m_comboEPG)
        return createComboEPG(channelID);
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
    return new ChannelListHiRes(m_menu.core(), m_menu.ctrlChannels(), m_menu.playerSettings(),
                                m_menu.userInfo());
}

int SetTopBoxLayout::channelForList() const
{
    return m_comboEPG ? m_comboEPG->playingItem().channelID : -1;
}

void SetTopBoxLayout::toggleChannelForm()
{
    if (isGuideVisible())
        onHideComboEPG();
    else if (m_comboEPG)
        showComboEPG();
}

void SetTopBoxLayout::showPanels(bool show)
{
    if (m_comboEPG && m_comboEPG->allDataCollected() && show != isGuideVisible())
        toggleChannelForm();
}

void SetTopBoxLayout::itemIsPlaying()
{
    if (!m_comboEPG || m_comboEPG->canCloseForm())
        return;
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
    if (isGuideVisible())
        onHideComboEPG(true);
}

void SetTopBoxLayout::resizeScreens()
{
    if (!isGuideVisible())
        return;
    positionComboEPG();
    m_comboEPG->resizeAllControls();
}

void SetTopBoxLayout::focusGuide()
{
    if (isGuideVisible())
        m_comboEPG->restoreFocus();
    else
        Focus::set(&m_menu.player());
}

void SetTopBoxLayout::applySettings()
{
    if (m_comboEPG)
        m_comboEPG->setGridMode(m_menu.playerSettings().mobileMode_ == 1);
}

void SetTopBoxLayout::playChannel(const ChannelSelectedEvent &channel)
{
    ControlChannels &channels = m_menu.ctrlChannels();
    channels.setSelectedChannelButton(channels.getChannelButton(channel.channelID));
    if (!m_comboEPG)
        return;
    m_comboEPG->setChannelByID(channel.channelID);
    m_comboEPG->playLastAvailableItem();
    onHideComboEPG();
}

void SetTopBoxLayout::playTypedChannel(int firstDigit, Key secondKey)
{
    const std::optional<int> second = digitOf(secondKey);
    if (m_comboEPG)
        m_comboEPG->playChannelByShortcut(second ? firstDigit * 10 + *second : 0);
}

void SetTopBoxLayout::clickNextChannel(bool up)
{
    m_menu.ctrlChannels().clickNextChannel(up);
}

void SetTopBoxLayout::clickCurrentChannel_()
{
    if (m_comboEPG)
        m_comboEPG->playLiveSelectedChannel();
}

void SetTopBoxLayout::setShowStreamDelay(bool)
{
    if (m_comboEPG)
        m_comboEPG->setStreamInfoVisible(m_menu.playerSettings().showBufferInfo);
}

void SetTopBoxLayout::toggleBufferInfo()
{
    if (!m_comboEPG)
        return;
    m_menu.localSettings().setShowBufferInfo(!m_menu.playerSettings().showBufferInfo);
    m_comboEPG->toggleBufferInfo();
}

bool SetTopBoxLayout::isGuideVisible() const
{
    return m_comboEPG && m_comboEPG->isVisible();
}

void SetTopBoxLayout::createComboEPG(int startChannelID)
{
    Stage &stage = m_menu.core().stage;
    m_comboEPG = stage.popUps().create<ComboEPG>(Modality::Modal, m_menu.guideContext());
    m_comboEPG->init(stage.height(), stage.width());

    adoptGuide(m_comboEPG);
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
    m_menu.core().stage.popUps().bringToFront(m_comboEPG);
    m_menu.player().setControlBarVisibility(false, true);
    positionComboEPG();
    m_comboEPG->showForm();
    m_comboEPG->restoreFocus();
}

void SetTopBoxLayout::positionComboEPG()
{
    const Stage &stage = m_menu.core().stage;
    const int margin = qRound(kGuideMarginPixels / stage.scaleFactor());
    m_comboEPG->move(margin, margin);
    m_comboEPG->positionForm(stage.height(), stage.width(), false);
}

void SetTopBoxLayout::onHideComboEPG(bool force)
{
    if (!force
        && !(isGuideVisible() && m_comboEPG->allDataCollected() && m_comboEPG->canCloseForm()))
        return;
    m_comboEPG->hide();
    m_comboEPG->hideForm();
    m_menu.player().setControlBarVisibility(true, true);
    m_menu.screens().setFocus();
}

} // namespace orvelin
