/*
 * Turns a choice in the guide into playback and answers the player's questions from whichever
 * guide the layout has at that moment. A choice enters at onPlayItem, which either orders playback
 * or, for a locked channel, puts up the PIN panel, whose unlock signal leads into onPlayItem
 * again. The guide is looked up afresh rather than kept, so questions asked without one get null,
 * zero, false or nothing. What concerns other screens, such as presenting the panel, goes out as
 * signals.
 */
#include "app/controller/PlayDispatch.h"

#include "app/layouts/FullScreenGuide.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "channels/ControlChannels.h"
#include "channels/UnlockChannel.h"
#include "core/CoreContext.h"
#include "guide/Guide.h"
#include "platform/base/Trace.h"
#include "platform/ui/Stage.h"
#include "player/PlaybackCommands.h"
#include "player/VideoView.h"

namespace orvelin {

PlayDispatch::PlayDispatch(const Parts &parts)
    : m_parts(parts)
{}

Guide *PlayDispatch::guide() const
{
    return m_parts.layout.guide();
}

void PlayDispatch::onPlayItem()
{
    // Only a guide raises the event.
    const Guide *guide = this->guide();
    ORVELIN_CHECK(guide, return);
    // The lock is tested on every pass, including the one that the PIN panel's unlock signal
    // starts. The item is read again then too, so what plays is the guide's item at that moment,
    // not the one that brought the panel up.
    if (const int channelID = guide->playingItem().channelID;
        m_parts.channels.isChannelLocked(channelID))
        return showUnlockPanel(channelID);

    PlayRequestVO request(guide->playingItem());
    request.setClickType_(guide->getClickType());
    if (FullScreenGuide *cover = m_parts.layout.fullScreenGuide())
        cover->beforePlay();
    m_parts.playerCommands.playResource(request);
}

void PlayDispatch::showUnlockPanel(int channelID)
{
    m_parts.playerView.showControlBar(false);
    // One panel at a time: a second locked choice leaves the first panel up, still with the
    // channel it was created for.
    if (m_unlockChannelScreen)
        return;

    PopUpStack &popUps = m_parts.core.stage.popUps();
    m_unlockChannelScreen = popUps.create<UnlockChannel>(Modality::Modal, m_parts.settings,
                                                         m_parts.user, m_parts.channels, channelID);
    connect(m_unlockChannelScreen, &UnlockChannel::unlockChannel, this, &PlayDispatch::onPlayItem);
    connect(m_unlockChannelScreen, &UnlockChannel::unlockChannelClose, this,
            [this, &popUps](const UnlockPanelCloseEvent &event) {
                // The member is emptied before the removal, so a call that arrives while the panel
                // is being taken down finds none and can create a new one.
                popUps.remove(std::exchange(m_unlockChannelScreen, nullptr));
                if (!event.showPanels)
                    return;
                m_parts.layout.showPanels(true);
                emit panelsShown();
            });
    emit presentWanted(m_unlockChannelScreen);
}

void PlayDispatch::stopPlayback()
{
    m_parts.playerCommands.stopPlayback(true);
    m_parts.layout.onPlaybackStopped();
}

const PlayingItemVO *PlayDispatch::playingItem() const
{
    // This is the address of the guide's item, not of a copy, so it should not be kept across a
    // change of guide.
    return guide() ? &guide()->playingItem() : nullptr;
}

int PlayDispatch::getPlayingItemChannelID() const
{
    const PlayingItemVO *item = playingItem();
    return item ? item->channelID : -1;
}

std::optional<PlayRequestVO> PlayDispatch::indicatePlayingItem_(int second)
{
    if (!guide())
        return std::nullopt;
    std::optional<PlayRequestVO> request = guide()->indicatePlayingItem(second);
    // Sent after the guide has answered, even if the answer is empty, but not when there is no
    // guide.
    emit playingItemIndicated();
    return request;
}

int PlayDispatch::getCurrEpgDuration() const
{
    return guide() ? guide()->getCurrEpgDuration() : 0;
}

void PlayDispatch::syncPlayingItemWithEpg(int channelID)
{
    if (GuidePanel *panel = m_parts.layout.guidePanel())
        panel->syncPlayingItemWithEpg(channelID);
}

void PlayDispatch::playItemAgain()
{
    // The guide's playing item is what the last choice filled in, and what the timeline has moved
    // on to since; the choice's own way from there starts it again.
    if (const Guide *guide = this->guide(); guide && guide->playingItem().itemID != -1)
        onPlayItem();
}

void PlayDispatch::saveBookmark(const BookmarkRequest &request)
{
    if (Guide *guide = this->guide())
        guide->saveBookmark(request);
}

void PlayDispatch::setEpgFocus()
{
    emit focusWanted();
}

bool PlayDispatch::epgTimeDeltaOn() const
{
    // The guide is used without a null test of its own: this relies on the layout having a guide
    // whenever it has a guide panel widget.
    return m_parts.layout.guidePanelWidget() && guide()->epgTimeDeltaOn();
}

void PlayDispatch::setEpgTimeDeltaOn(bool on)
{
    if (GuidePanel *panel = m_parts.layout.guidePanel())
        panel->setTimeShiftOn(on);
}

void PlayDispatch::setShowStreamDelay()
{
    m_parts.layout.setShowStreamDelay();
}

void PlayDispatch::showStreamDelay(double position, int bufferedSeconds, const QString &server)
{
    if (Guide *guide = this->guide())
        guide->showStreamDelay(position, bufferedSeconds, server);
}

void PlayDispatch::clearStreamDelay()
{
    if (Guide *guide = this->guide())
        guide->clearStreamDelay();
}

} // namespace orvelin
