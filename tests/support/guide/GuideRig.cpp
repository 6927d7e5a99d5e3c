/*
 * Plays the main controller's part around a guide: it loads the channels, hands out the context
 * and turns the guide's play signal into a request to the player shell. A repeating timer, started
 * once the guide reports that it is initialised, refreshes the time and drives guide and shell.
 * Both signals are connected in `attach`, so nothing plays or ticks before that call.
 */
#include "support/guide/GuideRig.h"

#include "core/CoreContext.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

namespace orvelin::test {

GuideRig::GuideRig(const CoreContext &coreContext, TestService &service, MediaEngine &engine)
    : core(coreContext)
    , player(core, service, engine)
    , channels(core)
{
    settings.daysForEPG = service.playerSettings()[u"DAYS_FOR_EPG"_s].toInt();
    settings.profileID = 0;
    settings.mobileMode_ = 0;
    // Set up before the request, so that even an immediate signal is counted.
    const SignalLog ready(&channels, &ControlChannels::channelsInitializedEvent);
    channels.setParamsAndGetInfo(settings, u""_s, player.controller.user);
    EXPECT_TRUE(waitFor([&] { return ready.count() == 1; }));
}

GuideRig::~GuideRig()
{
    // The pointer is null if the guide was deleted elsewhere already, and deleting null does
    // nothing.
    delete m_guide;
}

GuideContext GuideRig::context()
{
    LumaroMediaPlayback &shell = player.shell;
    return {core, *this, settings, player.controller.user, channels, shell, shell, shell};
}

void GuideRig::attach(Guide *guide)
{
    m_guide = guide;
    player.controller.rows.clear();
    player.controller.programmeAt = [guide](int second) {
        return guide->indicatePlayingItem(second);
    };
    connect(guide, &Guide::playItem, this, &GuideRig::onPlayItem);
    connect(guide, &Guide::epgInitializedEvent, this, [this] {
        if (!m_masterTimer.isActive())
            m_masterTimer.start();
    });
}

void GuideRig::onPlayItem()
{
    const PlayingItemVO item = m_guide->playingItem();
    // A locked channel leaves only its number: nothing joins `played` and the player gets no
    // request.
    if (channels.isChannelLocked(item.channelID)) {
        pinRequests.append(item.channelID);
        return;
    }
    played.append(item);
    aboutToPlay();
    player.controller.item = item;
    PlayRequestVO request(item);
    request.setClickType_(m_guide->getClickType());
    player.shell.playResource(request);
}

void GuideRig::tick()
{
    settings.refreshTime();
    if (m_guide && m_guide->isVisible())
        m_guide->updateTime();
    player.shell.onMasterTimer();
}

} // namespace orvelin::test
