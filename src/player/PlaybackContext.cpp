#include "player/PlaybackContext.h"

#include "platform/media/MediaElement.h"
#include "platform/ui/Focus.h"
#include "stream/QivStreamNetStream.h"

namespace orvelin {

bool PlaybackContext::inBrowser() const
{
    return core.host.isPage();
}

QivStreamNetStream *PlaybackContext::ownStream() const
{
    return player.media() ? qobject_cast<QivStreamNetStream *>(player.media()->netStream())
                          : nullptr;
}

void PlaybackContext::report(const QString &action) const
{
    if (!actTracker || !playReqVO)
        return;
    const double reached = status.currentStreamTime - playReqVO->plItem.reqStartPosOffsetFromBase;
    actTracker->NotifyAction(action, playReqVO->plItem.reqFileName,
                             reached > 0 ? reached : playReqVO->requestedSecond());
}

void PlaybackContext::sendCommand(const QString &command, bool urgent) const
{
    if (playerPars)
        playerPars->sendRequest_(command, urgent);
}

void PlaybackContext::present(JexTitleWindow *window, const std::function<void()> &fill) const
{
    core.stage.popUps().add(window, Modality::Modal);
    fill();
    window->positionScreenToCenter();
    if (!Focus::isWithin(window))
        Focus::set(window);
}

} // namespace orvelin
