/*
 * Remembers the latest action and reports it over HTTP, at once or when the timer runs out. There
 * is one set of fields and one timer, so a new action overwrites a waiting one.
 */
#include "player/ActionTracker.h"

#include "platform/base/Random.h"
#include "player/HttpRequest.h"
#include "player/StreamAddresses.h"

namespace orvelin {

ActionTracker::ActionTracker(int userID, QString sessionID, std::function<QString()> serverInUse)
    : m_userID(userID)
    , m_sessionID(std::move(sessionID))
    , m_serverInUse(std::move(serverInUse))
    , m_timer(Timer::SingleShot, NOTIFICATION_DELAY, [this] { send(NOTIFICATION_DELAY); })
{}

void ActionTracker::NotifyAction(const QString &action, const QString &fileName, double position)
{
    // Comes before any choice, so a pause followed by a play within the second sends nothing.
    m_timer.stop();
    m_action = action;
    m_fileName = fileName;
    m_position = position;
    if (action == ACTION_PAUSE || action == ACTION_RESUME)
        m_timer.start();
    else if (action == ACTION_PLAYBACK_ERROR_ || action == ACTION_CLOSEAPP
             || action == ACTION_ITEM_CHANGE)
        send(0ms);
}

void ActionTracker::send(Timer::Duration delay)
{
    if (m_fileName.isEmpty())
        return;
    const StreamAddresses addresses{m_serverInUse(), m_fileName, m_userID, m_sessionID,
                                    Random::below(StreamAddresses::kRandomBound)};
    auto *request = new HttpRequest(this);
    // Each request deletes itself once answered; as a child it also goes with the tracker.
    request->setResponseHandler([request](auto) { request->deleteLater(); });
    // The report states how long it was held back: 1000 or 0 milliseconds.
    request->sendRequest(addresses.report(m_position, m_action, int(delay.count())));
}

} // namespace orvelin
