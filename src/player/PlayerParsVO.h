#pragma once

#include "platform/base/Timer.h"
#include "player/CommResponseEvent.h"
#include "player/ServerTiers.h"

#include <QPointer>

namespace orvelin {

class CmdExecCln;
class UserInfoVO;

/// The parameters of one login's playback, and the only way to the stream servers' command socket.
/// It copies what it needs, so a change of the settings takes a new one.
class PlayerParsVO final : public QObject
{
    Q_OBJECT

public:
    /// After a swap or a failed check, no server is probed for this long.
    static constexpr auto SWAP_TIMEOUT = 45s;

    PlayerParsVO(const PlayerSettingsVO &settings, const UserInfoVO &user);

    /// The socket is shared, not owned. `challengeAddend` is known to the servers as well.
    void setCmdExecCln(CmdExecCln &socket, qint64 challengeAddend);
    /// Lets go of the socket and of every listener.
    void Clear();

    /// Moves to the recording's tier and names its server in use.
    QString getResourceServer(const QString &fileName, const QDateTime &serverTime);
    QString getServerInUseAddr() const { return m_servers.inUse(); }
    QString getResourceAltServer() const { return m_servers.other(); }
    QString getResourceSuplServer() const { return m_servers.supplementary(); }
    void swapResources();
    /// Sees whether a better server is back. Ends in checkResourceEvent(), within the call or
    /// later.
    void checkResources();

    /// To the server in use unless another is named. Drops a delayed command.
    void sendRequest_(const QString &command, bool urgent = false, const QString &address = {});
    /// Of the commands given within a second of each other only the last is sent.
    void sendRequestDelayed(const QString &command);
    void resetDelayedRequestTimer() { m_delayedReqTimer.stop(); }
    void sendChallResp_(qint32 challenge);
    void clearRequestQueue();
    void closeCmdExec();

    qint32 combinedSessionMode(int audioLanguageIndex, int bufferSeconds) const;

    const int userID_;
    const int userMode;
    /// GlobalConsts describes its bits.
    const qint32 sessionMode;

signals:
    void checkResourceEvent();
    void resourcesSwapped();
    /// Every reply and failure but those of the server check.
    void commResponse(const orvelin::CommResponseEvent &event);

private:
    void swapServers();
    void onCommResponse(const CommResponseEvent &event);

    ServerTiers m_servers;
    QString m_sessionUID;
    QPointer<CmdExecCln> m_cmdExecCln;
    qint64 m_challengeAddend = 0;
    Timer::Duration m_swapTime = Clock::uptime();
    QString m_delayedReq;
    Timer m_delayedReqTimer;
};

} // namespace orvelin
