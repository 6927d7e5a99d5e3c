#include "app/controller/ChannelCoordinator.h"

#include "app/MirnakMenu.h"
#include "app/controller/LocalSettings.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/Screens.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/FullScreenGuide.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "channels/ChannelListScreen.h"
#include "channels/ProfileNameChange.h"
#include "core/AlertDialog.h"
#include "core/overlays/BusyOverlays.h"
#include "guide/Guide.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "player/LumaroMediaPlayback.h"

namespace orvelin {
namespace {

constexpr auto kPreviewTime = 15s;
constexpr auto kItemInfoDelay = 50ms;
constexpr auto kPauseBeforeLive = 300ms;
constexpr int kMostLiveRestarts = 30;
constexpr double kStrongDimming = 0.7;

} // namespace

ChannelCoordinator::ChannelCoordinator(MirnakMenu &menu)
    : m_menu(menu)
    , m_previewTimer(Timer::SingleShot, kPreviewTime, [this] { m_menu.playback().stopPlayback(); })
    , m_clickChannelLiveTimer(Timer::SingleShot, kPauseBeforeLive,
                              [this] { onClickChannelLiveTimer(); })
{
    ControlChannels *channels = &menu.ctrlChannels();
    connect(channels, &ControlChannels::focusEvent, this, [this] {
        m_menu.localSettings().store(&SettingsModel::profileID, m_menu.playerSettings().profileID);
        m_menu.screens().setFocus();
    });
    connect(channels, &ControlChannels::profileNameRequested, this,
            [this](const QString &proposedName, int userID) {
                ProfileNameChange::askForNewProfile(m_menu.core(), m_menu.ctrlChannels(),
                                                    m_menu.playerSettings(), proposedName, userID);
            });
    connect(channels, &ControlChannels::usersChannelsOrderDropped, this, [this] {
        if (ChannelBar *bar = m_menu.layout().channelBar())
            bar->onChannelOrderDropped();
        m_menu.screens().setFocus();
    });
}

ChannelListScreen *ChannelCoordinator::visibleList() const
{
    return m_channelList && m_channelList->isVisible() ? m_channelList.data() : nullptr;
}

void ChannelCoordinator::toggleChannelListScreen()
{
    if (visibleList()) {
        onHideChannelList();
    } else if (m_channelList) {
        showChannelList();
    } else if (m_menu.guide()) {
        m_menu.core().busy.showGlobalSplash(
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
    m_dimsStrongly = true;
}

void ChannelCoordinator::createChannelList()
{
    if (m_channelList)
        return m_menu.screens().hideSplash();

    ChannelListScreen *list = m_channelList = m_menu.layout().createChannelList();
    if (m_dimsStrongly)
        Style::set(list, "modalTransparency", kStrongDimming);
    connect(list, &ChannelListScreen::closeChannelListScreen, this,
            &ChannelCoordinator::onHideChannelList);
    connect(list, &ChannelListScreen::enabledChannelClicked, this,
            &ChannelCoordinator::onEnabledChannelClick);
    connect(list, &ChannelListScreen::disabledChannelClicked, this,
            &ChannelCoordinator::disabledChannelClicked);
    connect(list, &ChannelListScreen::onListCreationComplete, &m_menu.screens(),
            &Screens::hideSplash);
    connect(list, &ChannelListScreen::channelListLoadedEvent, &m_menu,
            &MirnakMenu::channelListLoadedEvent);

    m_menu.core().stage.popUps().add(list, Modality::Modal);
    showChannelList();
    emit m_menu.corePlayerLoadedEvent();
}

int ChannelCoordinator::channelForList() const
{
    const FullScreenGuide *cover = m_menu.layout().fullScreenGuide();
    return cover ? cover->channelForList() : -1;
}

void ChannelCoordinator::showChannelList()
{
    m_channelList->show();
    m_channelList->showForm(channelForList());
    m_menu.screens().present(m_channelList);
}

void ChannelCoordinator::onHideChannelList()
{
    ControlChannels &channels = m_menu.ctrlChannels();
    if (visibleList() && m_channelList->canClose()) {
        m_channelList->hideForm();
        m_channelList->hide();
    }
    m_menu.screens().setFocus();

    // Last, since saving may open the window that asks for a profile's name.
    if (!m_menu.userInfo().isSubscribed())
        return;
    if (channels.profileIDChanged())
        m_menu.localSettings().store(&SettingsModel::profileID, m_menu.playerSettings().profileID);
    if (channels.channelsOrderChanged())
        channels.saveChannelsOrder();
}

void ChannelCoordinator::onEnabledChannelClick(const ChannelSelectedEvent &channel)
{
    m_menu.layout().playChannel(channel);
    onHideChannelList();
}

QString ChannelCoordinator::getDisabledChannelInfoMsg(bool isDemoReg) const
{
    const UserInfoVO &user = m_menu.userInfo();
    if (user.isSubscribed())
        return qtTrId("channels.notSubscribed");
    return isDemoReg && !user.isRegistered() ? qtTrId("channels.onlyToRegistered")
                                             : qtTrId("channels.onlyToSubscribed");
}

void ChannelCoordinator::disabledChannelClicked(const ChannelButton &channel)
{
    AlertDialog::showWarning(getDisabledChannelInfoMsg(channel.isDemoReg));
}

void ChannelCoordinator::showNextChannelLive(bool up)
{
    if (const GuidePanel *panel = m_menu.layout().guidePanel(); !panel || !panel->isEpgLoading())
        m_menu.layout().clickNextChannel(up);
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
    if (const ChannelBar *bar = m_menu.layout().channelBar();
        bar && bar->isClickChannelInProgress())
        restartClickChannelLiveTimer();
    else
        m_menu.layout().clickCurrentChannel_();
}

int ChannelCoordinator::getSelectedChannelID() const
{
    const ChannelButton *selected = m_menu.ctrlChannels().selectedChannelButton();
    return selected ? selected->channelID : -1;
}

bool ChannelCoordinator::isChannelActive_(int channelID) const
{
    return m_menu.layout().channelBarWidget() && m_menu.ctrlChannels().isChannelActive(channelID);
}

int ChannelCoordinator::getAudioLangCount() const
{
    return m_menu.layout().getAudioLangCount();
}

QStringList ChannelCoordinator::getChannelAudioList(int channelID) const
{
    const ControlChannels &channels = m_menu.ctrlChannels();
    if (channels.channelButtonArray().isEmpty())
        return {u"---"_s};
    return channels.getChannelButton(channelID).chanAudioList;
}

void ChannelCoordinator::updateAudLangSelection(int channelID)
{
    m_menu.layout().updateAudLangSelection(channelID);
}

void ChannelCoordinator::onCheckChannelStatus()
{
    Timer::singleShot(kItemInfoDelay, this, [this] { m_menu.indicators().showPlayItemInfo(); });
    m_previewTimer.stop();

    // The channel that loads need not be the selected one.
    const PlayingItemVO *item = m_menu.playback().playingItem();
    if (!item || !m_menu.ctrlChannels().getChannelButton(item->channelID).isPreview)
        return;
    AlertDialog::showWarning(qtTrId("menu.previewMsg.1") + u" %1 "_s.arg(kPreviewTime.count())
                             + qtTrId("menu.previewMsg.2"));
    m_previewTimer.start();
}

std::optional<ChannelQueries::Partners>
ChannelCoordinator::flipPlayingItemChannel(const PlayRequestVO &request)
{
    if (!m_menu.guide())
        return std::nullopt;
    return m_menu.guide()->flipPlayingItemChannel(m_menu.player().playbackStatus().currentStreamTime
                                                  - request.itemStartPos);
}

} // namespace orvelin
