/*
 * Stands between the channel data, the layout and the channel list window. The list is made on
 * first demand, then hidden and shown again rather than rebuilt, and closing it saves a changed
 * profile or channel order. Two single-shot timers do the rest: one plays the channel reached
 * after a run of live steps, the other ends the preview of a channel. What concerns other parts,
 * such as focus or the end of a preview, is passed on by signals.
 */
#include "app/controller/ChannelCoordinator.h"

#include "account/UserInfoVO.h"
#include "app/controller/LocalSettings.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/FullScreenGuide.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "channels/ChannelListScreen.h"
#include "channels/ControlChannels.h"
#include "channels/ProfileNameChange.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/MiscSettingsStorage.h"
#include "core/PlayerSettingsVO.h"
#include "core/overlays/BusyOverlays.h"
#include "guide/Guide.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "player/PlaybackState.h"
#include "player/PlaybackStatus.h"

namespace orvelin {
namespace {

constexpr auto kPreviewTime = 15s;
constexpr auto kItemInfoDelay = 50ms;
constexpr auto kPauseBeforeLive = 300ms;
// Bounds the waiting for a busy channel bar: 30 starts of 300 ms come to about 9 seconds.
constexpr int kMostLiveRestarts = 30;
constexpr double kStrongDimming = 0.7;

} // namespace

ChannelCoordinator::ChannelCoordinator(const Parts &parts)
    : m_parts(parts)
    , m_previewTimer(Timer::SingleShot, kPreviewTime, [this] { emit previewEnded(); })
    , m_clickChannelLiveTimer(Timer::SingleShot, kPauseBeforeLive,
                              [this] { onClickChannelLiveTimer(); })
{
    ControlChannels *channels = &parts.channels;
    connect(channels, &ControlChannels::focusEvent, this, [this] {
        m_parts.localSettings.store(&SettingsModel::profileID, m_parts.settings.profileID);
        emit focusWanted();
    });
    connect(channels, &ControlChannels::profileNameRequested, this,
            [this](const QString &proposedName, int userID) {
                ProfileNameChange::askForNewProfile(m_parts.core, m_parts.channels,
                                                    m_parts.settings, proposedName, userID);
            });
    connect(channels, &ControlChannels::usersChannelsOrderDropped, this, [this] {
        if (ChannelBar *bar = m_parts.layout.channelBar())
            bar->onChannelOrderDropped();
        emit focusWanted();
    });
}

Guide *ChannelCoordinator::guide() const
{
    return m_parts.layout.guide();
}

void ChannelCoordinator::showStartChannel()
{
    const UserInfoVO &user = m_parts.user;
    const ControlChannels &channels = m_parts.channels;
    const int lastSelected = m_parts.core.miscSettings.selectedChannelID;
    int channelID = channels.demoChannelID();
    // A registered or subscribed user returns to the channel last selected, or gets the first
    // active one if none is stored, that is, if the number is 0 or less. Everybody else starts on
    // the demo channel.
    if (user.isRegistered() || user.isSubscribed())
        channelID = lastSelected > 0 ? lastSelected : channels.getFirstActiveChannelID();
    m_parts.layout.showStartChannel(channelID);
}

ChannelListScreen *ChannelCoordinator::visibleList() const
{
    return m_channelList && m_channelList->isVisible() ? m_channelList.data() : nullptr;
}

void ChannelCoordinator::toggleChannelListScreen()
{
    // Three states are told apart: a visible list is hidden, a hidden one is shown again, and one
    // not yet made is created, provided there is a guide. Creation is handed to the splash as its
    // follow-up, so the message is requested before the work begins.
    if (visibleList()) {
        onHideChannelList();
    } else if (m_channelList) {
        showChannelList();
    } else if (guide()) {
        m_parts.core.busy.showGlobalSplash(
            {.msgKey = QT_TRID_NOOP("cmenu.splash.onChannelListOpen"),
             .afterFn = {this, [this] { createChannelList(); }},
             .showSpinner = false});
    }
}

void ChannelCoordinator::refreshChannelList()
{
    if (visibleList())
        m_channelList->showForm(channelForList());
}

void ChannelCoordinator::setChannelListModalTransparency()
{
    // Only remembered here and read when the list is created; a call after that does not change
    // the existing list.
    m_dimsStrongly = true;
}

void ChannelCoordinator::createChannelList()
{
    // If the list exists already, the signal is given at once, so whoever waits for it gets an
    // answer in either case.
    if (m_channelList) {
        emit listCreated();
        return;
    }

    ChannelListScreen *list = m_channelList = m_parts.layout.createChannelList();
    if (m_dimsStrongly)
        Style::set(list, "modalTransparency", kStrongDimming);
    // All connections are made before the list is added to the stage and shown, so that nothing it
    // reports on the way, such as the end of its creation, is missed.
    connect(list, &ChannelListScreen::closeChannelListScreen, this,
            &ChannelCoordinator::onHideChannelList);
    connect(list, &ChannelListScreen::enabledChannelClicked, this,
            &ChannelCoordinator::onEnabledChannelClick);
    connect(list, &ChannelListScreen::disabledChannelClicked, this,
            &ChannelCoordinator::disabledChannelClicked);
    connect(list, &ChannelListScreen::onListCreationComplete, this,
            &ChannelCoordinator::listCreated);
    connect(list, &ChannelListScreen::channelListLoadedEvent, this,
            &ChannelCoordinator::channelListLoaded);

    m_parts.core.stage.popUps().add(list, Modality::Modal);
    showChannelList();
    emit corePlayerLoaded();
}

int ChannelCoordinator::channelForList() const
{
    const FullScreenGuide *cover = m_parts.layout.fullScreenGuide();
    // Only a layout with a full-screen guide names a channel; otherwise the list is given -1.
    return cover ? cover->channelForList() : -1;
}

void ChannelCoordinator::showChannelList()
{
    // Needs an existing list. Both callers see to that: one tests the pointer, the other has just
    // made the list.
    m_channelList->show();
    m_channelList->showForm(channelForList());
    emit presentWanted(m_channelList);
}

void ChannelCoordinator::onHideChannelList()
{
    ControlChannels &channels = m_parts.channels;
    // The list may refuse to close and then stays up. The steps below are taken all the same, also
    // when no list was visible.
    if (visibleList() && m_channelList->canClose()) {
        m_channelList->hideForm();
        m_channelList->hide();
    }
    emit focusWanted();

    // Last, since saving may open the window that asks for a profile's name.
    if (!m_parts.user.isSubscribed())
        return;
    if (channels.profileIDChanged())
        m_parts.localSettings.store(&SettingsModel::profileID, m_parts.settings.profileID);
    if (channels.channelsOrderChanged())
        channels.saveChannelsOrder();
}

void ChannelCoordinator::onEnabledChannelClick(const ChannelSelectedEvent &channel)
{
    // The channel is started before the list is hidden, since hiding may go on to open a window
    // for the profile's name.
    m_parts.layout.playChannel(channel);
    onHideChannelList();
}

QString ChannelCoordinator::getDisabledChannelInfoMsg(bool isDemoReg) const
{
    const UserInfoVO &user = m_parts.user;
    if (user.isSubscribed())
        return qtTrId("channels.notSubscribed");
    // A channel open to registered users is explained as such only to somebody not registered. A
    // registered user without a subscription is told that the channel needs one.
    return isDemoReg && !user.isRegistered() ? qtTrId("channels.onlyToRegistered")
                                             : qtTrId("channels.onlyToSubscribed");
}

void ChannelCoordinator::disabledChannelClicked(const ChannelButton &channel)
{
    AlertDialog::showWarning(getDisabledChannelInfoMsg(channel.isDemoReg));
}

void ChannelCoordinator::showNextChannelLive(bool up)
{
    // While the guide panel is loading its programme, the step itself is left out, but the timer
    // is started all the same. A layout without a panel always steps.
    if (const GuidePanel *panel = m_parts.layout.guidePanel(); !panel || !panel->isEpgLoading())
        m_parts.layout.clickNextChannel(up);
    restartClickChannelLiveTimer();
}

void ChannelCoordinator::restartClickChannelLiveTimer()
{
    if (++m_clickChannelLiveTimerCount <= kMostLiveRestarts)
        return m_clickChannelLiveTimer.start();
    m_clickChannelLiveTimer.stop();
    m_clickChannelLiveTimerCount = 0;
}

void ChannelCoordinator::onClickChannelLiveTimer()
{
    // A click the bar is still working on would make the current channel uncertain, so another 300
    // ms are waited before asking again.
    if (const ChannelBar *bar = m_parts.layout.channelBar(); bar && bar->isClickChannelInProgress())
        restartClickChannelLiveTimer();
    else
        m_parts.layout.clickCurrentChannel_();
}

int ChannelCoordinator::getSelectedChannelID() const
{
    return m_parts.channels.selectedChannelID();
}

bool ChannelCoordinator::isChannelActive_(int channelID) const
{
    // Without a channel bar in the layout, no channel counts as active, whatever the channel data
    // say.
    return m_parts.layout.channelBarWidget() && m_parts.channels.isChannelActive(channelID);
}

int ChannelCoordinator::getAudioLangCount() const
{
    return m_parts.layout.getAudioLangCount();
}

QStringList ChannelCoordinator::getChannelAudioList(int channelID) const
{
    const ControlChannels &channels = m_parts.channels;
    // With no channel buttons there is nothing to look up, and the caller gets a list of one
    // placeholder entry instead of an empty one.
    if (channels.channelButtonArray().isEmpty())
        return {u"---"_s};
    return channels.getChannelButton(channelID).chanAudioList;
}

void ChannelCoordinator::updateAudLangSelection(int channelID)
{
    m_parts.layout.updateAudLangSelection(channelID);
}

void ChannelCoordinator::onCheckChannelStatus()
{
    Timer::singleShot(kItemInfoDelay, this, [this] { emit itemInfoDue(); });
    // Stopped before anything is decided, so that a preview begun on the channel before cannot end
    // the one that loads now.
    m_previewTimer.stop();

    // The channel that loads need not be the selected one.
    const PlayingItemVO *item = guide() ? &guide()->playingItem() : nullptr;
    if (!item || !m_parts.channels.getChannelButton(item->channelID).isPreview)
        return;
    // The text and the timer use the same constant, so the user is told the limit that applies.
    // The number shown is the plain count, 15, and suits the text only while the constant is given
    // in seconds.
    AlertDialog::showWarning(qtTrId("menu.previewMsg.1") + u" %1 "_s.arg(kPreviewTime.count())
                             + qtTrId("menu.previewMsg.2"));
    m_previewTimer.start();
}

std::optional<ChannelQueries::Partners>
ChannelCoordinator::flipPlayingItemChannel(const PlayRequestVO &request)
{
    if (!guide())
        return std::nullopt;
    // The difference is the position within the item: a stream time of 5400 and an item start of
    // 3600 give 1800. Without a guide there is no playing item to exchange, and the result is
    // empty.
    return guide()->flipPlayingItemChannel(m_parts.playerState.playbackStatus().currentStreamTime
                                           - request.itemStartPos);
}

} // namespace orvelin
