#pragma once

#include "devserver/Account.h"
#include "devserver/Channel.h"
#include "devserver/Guide.h"
#include "devserver/Keys.h"
#include "devserver/Protocol.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>
#include <map>
#include <vector>

namespace orvelin::devserver {

struct Session
{
    int userId = kDemoUser;
    bool ended = false;
    int status = kStatusHealthy; ///< What became of its last stream request.
    int firstSequence = -1;      ///< Of its last playback.
};

/// All that the gateway and the stream servers know. Tests may read and change any of it.
struct ServiceState
{
    ServiceState();

    Keys keys;
    std::vector<Channel> channels = standardLineUp();
    Guide guide;
    std::map<int, Account> accounts;
    std::map<QString, Session> sessions;
    /// "host:port" of the main, the alternative and the supplementary server.
    QStringList streamServers;

    /// Days before the one on air that have a guide and recordings.
    int archiveDays = 14;
    /// Days after the one on air that have a guide.
    int daysAhead = 0;
    /// How far the service's clock is ahead of the viewer's.
    std::chrono::seconds clockOffset{0};
    /// How far behind the broadcast live viewing starts; this much is delivered at once.
    std::chrono::seconds liveDelay{30};
    /// How far from the service's clock a request token may have been made.
    std::chrono::seconds tokenTolerance{120};

    QDateTime now() const;
    /// The guide day on air.
    QDate today() const;

    const Channel *channel(int id) const;
    Account *account(int id);
    Account *accountByEmail(const QString &email);

    bool isSubscribed(int userId) const;
    bool mayWatch(int userId, const Channel &channel) const;

    /// The programme on air, if the channel has one.
    std::optional<Programme> nowOn(int channelId) const;

    /// Returns the id of a new session.
    QString openSession(int userId);
    /// Numbers profiles, bookmarks and addresses.
    int nextId() { return ++m_lastId; }

private:
    int m_lastId = 500;
};

} // namespace orvelin::devserver
