/*
 * Swaps in the parameters of each login, reports actions to the tracker, sends commands to the
 * server and shows modal windows. Reports and commands quietly do nothing until takeParameters has
 * run, and reports need a current request as well.
 */
#include "player/PlaybackContext.h"

#include "platform/media/MediaElement.h"
#include "platform/ui/Focus.h"
#include "stream/QivStreamNetStream.h"

namespace orvelin {

PlaybackContext::PlaybackContext(const PlayerController &controller, const CoreContext &core,
                                 PlayerConfiguration &configuration, MediaPlayer &player,
                                 PlaybackStatus &status, LastItems &lastItems)
    : PlayerController(controller)
    , core(core)
    , configuration(configuration)
    , player(player)
    , status(status)
    , lastItems(lastItems)
{}

PlayerParsVO &PlaybackContext::takeParameters(std::unique_ptr<PlayerParsVO> pars,
                                              std::function<QString()> serverInUse)
{
    if (const auto &old = m_pars) {
        // When user and mode both match, the old tracker lives on with the server function it was
        // built with, and the one passed in now goes unused.
        if (old->userID_ != pars->userID_ || old->userMode != pars->userMode)
            m_tracker.reset();
        old->Clear();
    }
    m_pars.reset(pars.release());
    if (!m_tracker) {
        m_tracker = std::make_unique<ActionTracker>(m_pars->userID_, session.sessionUID(),
                                                    std::move(serverInUse));
    }
    return *m_pars;
}

bool PlaybackContext::inBrowser() const
{
    return core.host.isPage();
}

QivStreamNetStream *PlaybackContext::ownStream() const
{
    // The cast gives null for another kind of stream, so one null check covers that case and
    // missing media.
    return player.media() ? qobject_cast<QivStreamNetStream *>(player.media()->netStream())
                          : nullptr;
}

void PlaybackContext::report(const QString &action) const
{
    if (!m_tracker || !m_request)
        return;
    // With a stream time of 620 and an offset of 20, 600 is reported. At time 0 the difference is
    // -20, so the requested second goes out instead.
    const double reached = status.currentStreamTime - m_request->plItem.reqStartPosOffsetFromBase;
    m_tracker->NotifyAction(action, m_request->plItem.reqFileName,
                            reached > 0 ? reached : m_request->requestedSecond());
}

void PlaybackContext::reportItemChange() const
{
    if (!m_tracker || !m_request)
        return;
    const PlayingItemVO &item = m_request->plItem;
    m_tracker->NotifyAction(ActionTracker::ACTION_ITEM_CHANGE, item.reqFileName, item.reqStartPos);
}

void PlaybackContext::sendCommand(const QString &command, bool urgent) const
{
    if (m_pars)
        m_pars->sendRequest_(command, urgent);
}

void PlaybackContext::present(JexTitleWindow *window, const std::function<void()> &fill) const
{
    // Centring comes after filling, since the content may change the window's size. Focus moves
    // only if it is not already inside the window.
    core.stage.popUps().add(window, Modality::Modal);
    fill();
    window->positionScreenToCenter();
    if (!Focus::isWithin(window))
        Focus::set(window);
}

} // namespace orvelin
