#include "app/controller/PlayDispatch.h"

#include "app/MirnakMenu.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/Layout.h"
#include "channels/UnlockChannel.h"
#include "guide/Guide.h"
#include "platform/base/Trace.h"
#include "platform/ui/Stage.h"
#include "player/LumaroMediaPlayback.h"

namespace orvelin {

PlayDispatch::PlayDispatch(MirnakMenu &menu)
    : m_menu(menu)
{}

void PlayDispatch::onPlayItem()
{
    // Only a guide raises the event.
    const Guide *guide = m_menu.guide();
    ORVELIN_CHECK(guide, return);
    if (const int channelID = guide->playingItem().channelID;
        m_menu.ctrlChannels().isChannelLocked(channelID))
        return showUnlockPanel(channelID);

    PlayRequestVO request(guide->playingItem());
    request.setClickType_(guide->getClickType());
    m_menu.layout().beforePlay();
    m_menu.player().playResource(request);
}

void PlayDispatch::showUnlockPanel(int channelID)
{
    m_menu.player().showControlBar(false);
    if (m_unlockChannelScreen)
        return;

    PopUpStack &popUps = m_menu.core().stage.popUps();
    m_unlockChannelScreen =
        popUps.create<UnlockChannel>(Modality::Modal, m_menu.playerSettings(), m_menu.userInfo(),
                                     m_menu.ctrlChannels(), channelID);
    connect(m_unlockChannelScreen, &UnlockChannel::unlockChannel, this, &PlayDispatch::onPlayItem);
    connect(m_unlockChannelScreen, &UnlockChannel::unlockChannelClose, this,
            [this, &popUps](const UnlockPanelCloseEvent &event) {
                popUps.remove(std::exchange(m_unlockChannelScreen, nullptr));
                if (!event.showPanels)
                    return;
                m_menu.layout().showPanels(true);
                m_menu.screens().resizeComponents();
            });
    m_menu.screens().present(m_unlockChannelScreen);
}

void PlayDispatch::stopPlayback()
{
    m_menu.player().stopPlayback(true);
    m_menu.layout().onPlaybackStopped();
}

const PlayingItemVO *PlayDispatch::playingItem() const
{
    return m_menu.guide() ? &m_menu.guide()->playingItem() : nullptr;
}

int PlayDispatch::getPlayingItemChannelID() const
{
    const PlayingItemVO *item = playingItem();
    return item ? item->channelID : -1;
}

std::optional<PlayRequestVO> PlayDispatch::indicatePlayingItem_(int second)
{
    if (!m_menu.guide())
        return std::nullopt;
    std::optional<PlayRequestVO> request = m_menu.guide()->indicatePlayingItem(second);
    m_menu.indicators().showPlayItemInfo();
    return request;
}

int PlayDispatch::getCurrEpgDuration() const
{
    return m_menu.guide() ? m_menu.guide()->getCurrEpgDuration() : 0;
}

void PlayDispatch::syncPlayingItemWithEpg(int channelID)
{
    m_menu.layout().syncPlayingItemWithEpg(channelID);
}

void PlayDispatch::saveBookmark(const BookmarkRequest &request)
{
    if (Guide *guide = m_menu.guide())
        guide->saveBookmark(request);
}

void PlayDispatch::setEpgFocus()
{
    m_menu.screens().setFocus();
}

bool PlayDispatch::epgTimeDeltaOn() const
{
    return m_menu.layout().sidePanel() && m_menu.guide()->epgTimeDeltaOn();
}

void PlayDispatch::setEpgTimeDeltaOn(bool on)
{
    m_epgTimeDeltaOn = on;
    if (m_menu.layout().sidePanel())
        m_menu.guide()->setEpgTimeDeltaOn(on);
}

void PlayDispatch::setShowStreamDelay(bool show)
{
    m_menu.layout().setShowStreamDelay(show);
}

void PlayDispatch::showStreamDelay(double position, int bufferedSeconds, const QString &server)
{
    if (Guide *guide = m_menu.guide())
        guide->showStreamDelay(position, bufferedSeconds, server);
}

} // namespace orvelin
