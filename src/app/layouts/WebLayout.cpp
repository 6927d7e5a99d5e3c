/*
 * Keeps a channel bar and a guide panel beside the picture and brings them up in stages.
 * loadChannels() makes the bar, and showStartChannel() fades it in and selects the start channel.
 * When the bar reports that it is ready, initEPG() makes the panel, which onGuideInitialized()
 * fades in. A first click on the bar hands the channel to the panel, and onEpgPrepared() ends that
 * round. Flags record which stage is reached and what is still under way; isLoaded() and the
 * channel methods go by them.
 */
#include "app/layouts/WebLayout.h"

#include "app/controller/LocalSettings.h"
#include "app/settings/StartupChoices.h"
#include "channels/ChannelList.h"
#include "channels/Channels.h"
#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "guide_web/EPG.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "player/VideoView.h"

namespace orvelin {
namespace {

constexpr auto kBeforeChannelPanel = 1s;
constexpr auto kAfterPanelReady = 200ms;
constexpr auto kBeforeChannelList = 50ms;
// The wait before playChannel() looks again whether the fetch of programmes has ended.
constexpr auto kClickRetry = 300ms;
constexpr auto kAfterNewRows = 300ms;

constexpr int kPaddingTopRight = 10;
constexpr double kStageToPanelRatio = 3.5;
constexpr int kGapAboveControlBar = 6;
constexpr int kScaledGapAboveControlBar = 3;

} // namespace

WebLayout::WebLayout(const Parts &parts)
    : Layout(parts)
    , m_epgDataUpdateTimer(Timer::SingleShot, kAfterNewRows, [this] { resizeEpgPanel(); })
{}

// Start-up

void WebLayout::loadChannels()
{
    // The bar is made once. A later call only sets its parameters again, as onUserChanged() does.
    if (!m_chanPanel)
        createChannelPanel();
    m_chanPanel->setParams();
}

void WebLayout::addPanel(QWidget *panel)
{
    // The panels stay beneath every window, whenever they are shown.
    PopUpStack &popUps = core().stage.popUps();
    popUps.add(panel, Modality::Modeless);
    popUps.sendToBack(panel);
}

void WebLayout::createChannelPanel()
{
    m_chanPanel = new Channels(core(), channels(), m_parts.channelSettings, user());
    addPanel(m_chanPanel);

    const Channels *bar = m_chanPanel;
    connect(bar, &Channels::channelsInitializedEvent, this, &Layout::channelsInitialized);
    connect(&channels(), &ControlChannels::fault, this, &Layout::channelsFailed);
    // Single shot, because initEPG() makes a new panel whenever it runs: a second ready signal
    // would put another one on the pop-up stack.
    connect(bar, &Channels::channelPanelReady, this, &WebLayout::initEPG, Qt::SingleShotConnection);
    connect(bar, &Channels::channelPanelVisible, this, [this] {
        m_isCHPVisible = true;
        emit panelsMoved();
    });

    connect(bar, &Channels::firstClickEvent, this,
            [this](const JexEvent &click) { onChannelFirstClick(click.initial); });
    connect(bar, &Channels::secondClickEvent, this, [this] {
        if (m_epgPanel)
            m_epgPanel->playLastAvailableItem();
    });
    connect(bar, &Channels::disabledChannelClicked, this, &WebLayout::disabledChannelClicked);

    connect(bar, &Channels::closeChannels, this, &WebLayout::closeChannelPanel);
    // Builds a handler that gives one fixed command. `give(UserCommand::Help)`, for instance,
    // returns a function that emits Help with the value 0.
    const auto give = [this](UserCommand command, int value = 0) {
        return [this, command, value] { emit commandGiven({command, value}); };
    };
    connect(bar, &Channels::showHelpScreen, this, give(UserCommand::Help));
    connect(bar, &Channels::showMenu, this, give(UserCommand::ControlMenu));
    connect(bar, &Channels::showUserPanel, this,
            give(UserCommand::UserPanel, GlobalConsts::USER_PANEL_SETTINGS));
    // `give` is copied into the handler, as the local one is gone by the time the button is
    // pressed.
    connect(bar, &Channels::showChannelListScreen, this, [this, give] {
        Timer::singleShot(kBeforeChannelList, this, give(UserCommand::ChannelList));
    });
}

void WebLayout::showStartChannel(int channelID)
{
    // The bar must exist when the timer fires, so loadChannels() has to come before this call.
    Timer::singleShot(kBeforeChannelPanel, this, [this, channelID] {
        m_chanPanel->playReadyFade();
        positionChannelPanel();
        m_chanPanel->selectChannelOnStartup(channelID);
    });
}

void WebLayout::initEPG()
{
    m_epgPanel = new EPG(m_parts.guide);
    addPanel(m_epgPanel);
    adoptGuide(m_epgPanel);

    const EPG *panel = m_epgPanel;
    connect(panel, &EPG::epgPanelReady, this, &WebLayout::onEpgPanelReady,
            Qt::SingleShotConnection);
    connect(panel, &EPG::epgPanelVisible, this, &WebLayout::onEpgPanelVisible,
            Qt::SingleShotConnection);
    connect(panel, &EPG::epgFetchStart, this, [this] { m_isEpgLoading = true; });
    connect(panel, &EPG::epgFetchEnd, this, [this] { m_isEpgLoading = false; });
    // Set here and cleared in onEpgPrepared(). In between, clickNextChannel() ignores its calls.
    connect(panel, &EPG::epgStartPreparingEvent, this, [this] { m_clickChannelInProgress = true; });
    connect(panel, &EPG::epgPreparedEvent, this, &WebLayout::onEpgPrepared);
    connect(panel, &EPG::channelSelectRequest, this, &WebLayout::onChannelSelectRequest);
    connect(panel, &EPG::channelFormVisibleRequest, this, &WebLayout::onChannelFormVisibleRequest);
    connect(panel, &EPG::closeEpgPanel, this, &WebLayout::onCloseEpgPanel);
    connect(panel, &EPG::epgRefocusEvent, this, &WebLayout::onEpgRefocus);
    connect(panel, &EPG::epgFontSizeChange, this, &WebLayout::panelsMoved);
    connect(panel, &EPG::epgDeltaChangeEvent, &m_parts.localSettings,
            &LocalSettings::setEpgTimeDeltaOn);

    m_epgPanel->setParams();
    // The panel takes no input until onEpgPrepared() or onCorePlayerLoaded() enables it.
    m_epgPanel->setEnabled(false);
    // A switch made before there was a panel was kept in m_timeShiftOn and takes effect here.
    m_epgPanel->setEpgTimeDeltaOn(m_timeShiftOn);
    // The bar's start-up click came before there was a panel to take it.
    onChannelFirstClick(true);
}

void WebLayout::onGuideInitialized()
{
    // There is no null check, so this may be called only after initEPG() has made the panel.
    m_epgPanel->playReadyFade();
    resizeEpgPanel();
}

void WebLayout::onEpgPanelReady()
{
    Effects::setOpacity(m_epgPanel, 1);
    // The two timers keep an order: screensLoaded() goes out after 200 ms, and the panels begin
    // their fade after 400 ms, when its receivers have had their turn.
    Timer::singleShot(kAfterPanelReady, this, [this] { emit screensLoaded(); });
    Timer::singleShot(2 * kAfterPanelReady, this, [this] {
        m_chanPanel->playShowFade();
        m_epgPanel->playShowFade();
    });
}

void WebLayout::onEpgPanelVisible()
{
    // From here on showChannelPanel() does its work; before this it returns at once.
    m_isEPGVisible = true;
    playerView().smoothResizeMediaContainer_(true);
    playerView().setControlPanelOnTop(false);
    playerView().refreshControlBar();

    if (settings().flashVersionNum_() <= kLastWebOnlyRuntime)
        emit readyForKeys();
}

bool WebLayout::isLoaded() const
{
    // This can turn false again after the start-up, since each later fetch of programmes sets
    // m_isEpgLoading until it ends.
    return m_isEPGVisible && m_isCHPVisible && !m_isEpgLoading;
}

void WebLayout::onCorePlayerLoaded()
{
    for (QWidget *panel : {barWidget(), panelWidget()}) {
        if (panel)
            panel->setEnabled(true);
    }
}

void WebLayout::onUserChanged()
{
    if (m_chanPanel)
        m_chanPanel->setParams();
}

// The screens

Guide *WebLayout::guide() const
{
    return m_epgPanel;
}

QWidget *WebLayout::barWidget() const
{
    return m_chanPanel;
}

QWidget *WebLayout::panelWidget() const
{
    return m_epgPanel;
}

int WebLayout::edgeGap() const
{
    // resizeEpgPanel() takes any gap other than 0 as the sign of a scaled stage, so the padding
    // must not become 0.
    return qFuzzyCompare(core().stage.scaleFactor(), 1) ? 0 : kPaddingTopRight;
}

ChannelListScreen *WebLayout::createChannelList()
{
    return new ChannelList(core(), channels(), m_parts.channelSettings, user());
}

void WebLayout::toggleChannelForm()
{
    if (!isChannelBarShown())
        showChannelPanel();
    else if (m_chanPanel->canCloseForm())
        closeChannelPanel();
}

void WebLayout::showPanels(bool show)
{
    // The toggle is asked for by a signal and not done here. It goes out only when the state
    // differs, since otherwise a request to show would hide a visible bar.
    if (m_chanPanel && show != isChannelBarShown())
        emit panelsToggleWanted();
}

void WebLayout::onChannelFormVisibleRequest()
{
    showPanels(true);
}

void WebLayout::showChannelPanel()
{
    // Before that the start-up is still bringing the panels up in its own order.
    if (!m_isEPGVisible)
        return;
    m_chanPanel->show();
    showEpgPanel();
}

void WebLayout::showEpgPanel()
{
    m_epgPanel->show();
    emit panelsMoved();
    playerView().smoothResizeMediaContainer_();
    followPlayingItem();
}

void WebLayout::followPlayingItem()
{
    // An ID of 0 or less means that nothing is playing, and the selection stays as it is.
    const int playing = m_epgPanel->playingItem().channelID;
    if (playing <= 0)
        return;
    if (playing != channels().selectedChannelID()) {
        // The programmes of the other channel have to arrive before the playing one can be found
        // among them. The flag leaves that to onEpgPrepared(), and is set before the click so that
        // it is in place however soon the answer comes. If the playing channel is selected
        // already, its item can be positioned at once.
        m_positionsOnPlayingItem = true;
        m_chanPanel->clickChannel_(playing);
    } else {
        m_chanPanel->selectChannel_(playing);
        m_epgPanel->positionPlayingItem();
    }
}

void WebLayout::closeChannelPanel()
{
    if (!isChannelBarShown())
        return;
    // The bar is hidden before the panel. If hiding the panel closes the calendar, onEpgRefocus()
    // must find the bar gone, or it would show the panel again.
    m_chanPanel->hide();
    onCloseEpgPanel();
}

void WebLayout::onCloseEpgPanel()
{
    if (m_epgPanel)
        m_epgPanel->hide();
    playerView().smoothResizeMediaContainer_();
    emit focusWanted();
}

void WebLayout::onEpgRefocus()
{
    // The calendar also closes because the panels do.
    if (isChannelBarShown() && !m_epgPanel->isVisible())
        showEpgPanel();
    emit focusWanted();
}

void WebLayout::itemIsPlaying()
{
    if (m_chanPanel)
        m_chanPanel->setCanCloseForm(true);
}

void WebLayout::onPlaybackStopped()
{
    if (m_epgPanel)
        m_epgPanel->clearPlayingItem();
    // toggleChannelForm() asks for this permission. closeChannelPanel() does not, so a direct call
    // hides the bar even when nothing plays.
    if (m_chanPanel)
        m_chanPanel->setCanCloseForm(false);
}

void WebLayout::resizeScreens()
{
    positionChannelPanel();
    resizeEpgPanel();
}

void WebLayout::positionChannelPanel()
{
    if (m_chanPanel) {
        // Aligns the bar to the right: on a stage 1280 wide, a bar of 380 with no gap starts at
        // 900. A bar wider than the stage starts at 0, so that its left side stays in sight.
        const int free = core().stage.width() - m_chanPanel->width();
        m_chanPanel->move(std::max(free - edgeGap(), 0), 0);
    }
}

void WebLayout::resizeEpgPanel()
{
    if (!m_epgPanel)
        return;
    const Stage &stage = core().stage;
    const bool scaled = edgeGap() != 0;
    // Between its limits the panel takes the scaled stage width divided by 3.5: a width of 1400
    // gives 400 at a factor of 1, and 320 at 0.8. Above 1 it takes its minimum.
    const int width =
        stage.scaleFactor() > 1
            ? m_epgPanel->minWidth()
            : std::clamp(int(stage.width() * stage.scaleFactor() / kStageToPanelRatio),
                         m_epgPanel->minWidth(), m_epgPanel->maxWidth());
    // The bar needs no null check, because the panel is made only on a signal from it.
    const int top = m_chanPanel->height();
    const int bottom = playerView().getControlBarHeight()
                       + (scaled ? kScaledGapAboveControlBar : kGapAboveControlBar);
    // The panel fills the height between the bar and the control bar. With a stage 800 high, a bar
    // of 60, a control bar of 40 and no scaling, the bottom is 46 and the panel is 694 high.
    m_epgPanel->setGeometry(stage.width() - width - edgeGap(), top, width,
                            stage.height() - top - bottom);
}

void WebLayout::focusGuide()
{
    if (m_epgPanel && m_epgPanel->isVisible())
        m_epgPanel->restoreFocus();
    else
        Focus::set(&playerView().focusHolder());
}

void WebLayout::applySettings()
{
    // Without the panel the start channel has not been clicked yet, and must not be selected.
    if (!m_epgPanel)
        return;
    m_chanPanel->refreshChannelButtons(true);
    m_epgPanel->setEpgFontSizes();
    if (settings().mobileMode_ == 1)
        m_epgPanel->adjustForMobile();
}

// Channels

void WebLayout::onChannelFirstClick(bool initial)
{
    if (!m_epgPanel)
        return;
    // A user without a single channel has no selection, and the start-up must end for them too.
    m_epgPanel->setSelectedChannel(channels().selectedChannelID());
    m_epgPanel->setAudioLangInfo(m_chanPanel->getSelectedChannelAudioLangInfo());
    // Only the start-up click asks for the refresh; the user's later clicks leave the list as it
    // is.
    if (initial)
        emit channelListRefreshWanted();
}

void WebLayout::onEpgPrepared()
{
    m_epgPanel->setEnabled(true);
    m_clickChannelInProgress = false;
    m_epgDataUpdateTimer.start();
    // Read and cleared in one step, so that the request counts for one round only. This comes
    // before channelEventProcessed(), so that a flag set during that call is kept for the next
    // round.
    const bool positions = std::exchange(m_positionsOnPlayingItem, false);
    m_chanPanel->channelEventProcessed();
    if (positions)
        m_epgPanel->positionPlayingItem();
}

void WebLayout::onChannelSelectRequest(int channelID)
{
    // The bar's selection moves first, since the next line reads the audio languages of whichever
    // channel is selected there.
    m_chanPanel->selectChannel_(channelID);
    m_epgPanel->setAudioLangInfo(m_chanPanel->getSelectedChannelAudioLangInfo());
}

void WebLayout::playChannel(const ChannelSelectedEvent &channel)
{
    // A click during a fetch is put off and not dropped: every 300 ms the call tries again until
    // the fetch is over. The channel is copied into the timer's function, because the caller's
    // reference may be gone by then.
    if (m_isEpgLoading)
        Timer::singleShot(kClickRetry, this, [this, channel] { playChannel(channel); });
    else
        clickTwice(channel.groupNdx, channel.channelNdx);
}

void WebLayout::playTypedChannel(int number)
{
    // The tens are the group and the units the position: 42 clicks position 2 in group 4, while 7
    // only switches to group 7 and starts nothing.
    if (number >= 10)
        clickTwice(number / 10, number % 10);
    else
        setChannelGroup_(number, false);
}

void WebLayout::clickTwice(int group, int position)
{
    if (!setChannelGroup_(group, false))
        return;
    // The first click selects the channel and the second starts it. If the bar does not have the
    // group, neither is made.
    m_chanPanel->clickSelectedGroupChannel(position, true);
    m_chanPanel->clickSelectedGroupChannel(position);
}

void WebLayout::selectChannel_(int group, int position)
{
    // Selects without starting. Unlike playChannel(), a request that comes during a fetch is
    // dropped.
    if (!m_isEpgLoading && setChannelGroup_(group, false))
        m_chanPanel->clickSelectedGroupChannel(position, true);
}

bool WebLayout::setChannelGroup_(int group, bool clickFirst)
{
    // False also when the bar has not been made yet, so callers can go on to use m_chanPanel after
    // a true result without checking it.
    if (!m_chanPanel || !m_chanPanel->setChanGroup(group))
        return false;
    if (clickFirst)
        m_chanPanel->clickSelectedGroupChannel(0);
    return true;
}

void WebLayout::clickNextChannel(bool up)
{
    // Steps that come while the guide still prepares the last channel are dropped, so a held key
    // does not pile up clicks.
    if (m_chanPanel && !m_clickChannelInProgress)
        m_chanPanel->clickNextChannel(up);
}

void WebLayout::clickNextGroup_(bool back)
{
    if (!m_chanPanel)
        return;
    showPanels(true);
    m_chanPanel->clickNextGroup_(back);
}

void WebLayout::clickCurrentChannel_()
{
    if (m_chanPanel)
        m_chanPanel->clickCurrentChannel_();
}

void WebLayout::onChannelOrderDropped()
{
    // Selects the channel again without a click, so this call does not start it. With no selection
    // the ID is not above 0 and nothing is done.
    if (const int selected = channels().selectedChannelID(); m_chanPanel && selected > 0)
        m_chanPanel->selectChannel_(selected);
}

void WebLayout::setTimeShiftOn(bool on)
{
    m_timeShiftOn = on;
    if (m_epgPanel)
        m_epgPanel->setEpgTimeDeltaOn(on);
}

void WebLayout::syncPlayingItemWithEpg(int channelID)
{
    const int selected = channels().selectedChannelID();
    // Nothing is clicked if no channel is selected, if the started one is selected already, or if
    // the bar or the panel is not there to show it.
    if (selected <= 0 || selected == channelID || !isChannelBarShown() || !m_epgPanel)
        return;
    m_chanPanel->clickChannel_(channelID);
    m_epgPanel->positionPlayingItem();
}

// Moving in the guide

bool WebLayout::showsDays()
{
    // This does more than ask: it also requests the panels. On a tab other than the programme
    // guide they may therefore come up while the date stays where it is.
    if (!m_epgPanel)
        return false;
    showPanels(true);
    return m_epgPanel->currentTab() == EPG::TAB_EPG;
}

void WebLayout::playSelectedItem()
{
    if (m_epgPanel)
        m_epgPanel->grdEPG_ClickHandler();
}

void WebLayout::selectNextItem(bool up)
{
    if (m_epgPanel)
        m_epgPanel->selectNextItem(up);
}

void WebLayout::selectNextDate(bool back)
{
    if (showsDays())
        m_epgPanel->selectNextDate(back);
}

void WebLayout::selectCurrentDate()
{
    if (showsDays())
        m_epgPanel->selectCurrentDate();
}

void WebLayout::jumpOneWeek(bool back)
{
    if (m_epgPanel)
        m_epgPanel->jumpOneWeek(back);
}

void WebLayout::showArchiveCalendar()
{
    // isGuideShown() is true only when the panel exists, which makes it the null check as well.
    if (isGuideShown())
        m_epgPanel->showArchiveCalendar();
}

void WebLayout::selectNextNavigatorTab()
{
    if (m_epgPanel)
        m_epgPanel->selectNextNavigatorTab();
}

void WebLayout::showNextTab()
{
    if (isGuideShown())
        m_epgPanel->showNextTab();
}

// Audio languages and the buffer

int WebLayout::getAudioLangCount() const
{
    // The count is taken from the same list that getChanAudioLangList() returns, so an index below
    // it fits that list both before and after the panel is made.
    return m_epgPanel ? int(getChanAudioLangList().size()) : Layout::getAudioLangCount();
}

QStringList WebLayout::getChanAudioLangList() const
{
    return m_epgPanel ? m_epgPanel->getChanAudioLangList() : Layout::getChanAudioLangList();
}

int WebLayout::getSelectedAudLangNdx() const
{
    return m_epgPanel ? m_epgPanel->getSelectedAudLangNdx() : Layout::getSelectedAudLangNdx();
}

void WebLayout::setSelectedAudLangNdx(int index)
{
    // With a panel the choice goes to it alone. The base version, which also tells the player,
    // runs only while there is none.
    if (m_epgPanel)
        m_epgPanel->setSelectedAudLangNdx(index);
    else
        Layout::setSelectedAudLangNdx(index);
}

void WebLayout::updateAudLangSelection(int channelID)
{
    if (m_epgPanel)
        m_epgPanel->updateAudLangSelection(channelID);
    else
        Layout::updateAudLangSelection(channelID);
}

void WebLayout::setShowStreamDelay()
{
    if (m_epgPanel)
        m_epgPanel->setStreamInfoVisible(true);
}

} // namespace orvelin
