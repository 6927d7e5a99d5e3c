/*
 * Holds the session's parameters and sends commands to the stream server in use, choosing that
 * server from the tiers. Commands pass through sendRequest_(), which sets the address each time
 * and does nothing until setCmdExecCln() has given it a socket. Replies come back to
 * onCommResponse(), which keeps those of the server check and passes the others on. A swap of
 * servers also restarts the wait before the next check.
 */
#include "player/PlayerParsVO.h"

#include "account/UserInfoVO.h"
#include "core/PlayerSettingsVO.h"
#include "player/CmdExecCln.h"
#include "player/CommandReply.h"
#include "player/PlayerTrace.h"

namespace orvelin {

using namespace GlobalConsts;

namespace {

constexpr auto kCommandDelay = 1s;
constexpr int kChallengeKeyDigits = 7;

qint32 sessionModeOf(const PlayerSettingsVO &settings, const UserInfoVO &user)
{
    quint32 mode = user.userMode();
    if (user.isIpMultisession())
        mode |= SESSION_MODE_FLAG_IS_IP_MULTISESSION;
    if (settings.offsetTimeStamps)
        mode |= SESSION_MODE_FLAG_TIMESTAMP_RESET;
    if (settings.justKeyFrames_)
        mode |= SESSION_MODE_FLAG_JUST_KEY_FRAMES;
    // The automatic variant is flagged only together with the key frame mode itself.
    if (settings.justKeyFrames_ && settings.justKeyFramesAuto)
        mode |= SESSION_MODE_FLAG_JUST_KEY_FRAMES_AUTO;
    // The shift takes in both the item quantity and the signature flag: a quantity of 3 adds 0x300
    // to the mode.
    return qint32(mode | (quint32(user.itemQty) | SESSION_MODE_FLAG_8_USE_SIGNATURE) << 8);
}

} // namespace

PlayerParsVO::PlayerParsVO(const PlayerSettingsVO &settings, const UserInfoVO &user)
    : userID_(user.userID)
    , userMode(user.userMode())
    , sessionMode(sessionModeOf(settings, user))
    , m_servers(settings)
    , m_sessionUID(user.sessionUID())
    , m_delayedReqTimer(Timer::SingleShot, kCommandDelay, [this] { sendRequest_(m_delayedReq); })
{}

void PlayerParsVO::setCmdExecCln(CmdExecCln &socket, qint64 challengeAddend)
{
    m_cmdExecCln = &socket;
    m_challengeAddend = challengeAddend;
    socket.setSessionUID(m_sessionUID);
    // Giving the same socket again must not deliver each reply twice.
    connect(&socket, &CmdExecCln::commResponseEvent, this, &PlayerParsVO::onCommResponse,
            Qt::UniqueConnection);
}

void PlayerParsVO::Clear()
{
    // Cuts the socket's signals to this object; the bare disconnect() below cuts this object's
    // signals to its listeners.
    if (m_cmdExecCln)
        m_cmdExecCln->disconnect(this);
    m_cmdExecCln = nullptr;
    disconnect();
}

QString PlayerParsVO::getResourceServer(const QString &fileName, const QDateTime &serverTime)
{
    const int tier = m_servers.tierFor(fileName, serverTime.date());
    if (tier != m_servers.serverSet()) {
        qCInfo(lcPlayer) << "Stream servers of tier" << tier;
        // Must come before load(): the command goes to the server in use, which is still the old
        // tier's here. With set 0 no command is sent.
        if (m_servers.serverSet() != 0)
            sendRequest_(CmdExecCln::SOCK_CMD_PLAY_);
        m_servers.load(tier);
    }
    return m_servers.inUse();
}

void PlayerParsVO::swapServers()
{
    m_servers.swap();
    m_swapTime = Clock::uptime();
    qCInfo(lcPlayer) << "Swapped the stream servers: now" << m_servers.inUse() << "of set"
                     << m_servers.resourceNum();
}

void PlayerParsVO::swapResources()
{
    swapServers();
    emit resourcesSwapped();
}

void PlayerParsVO::checkResources()
{
    // After a swap at 100 s, a check at 130 s only emits the event, while one at 145 s asks the
    // other server. The time also starts at construction, so the first 45 s pass without a probe.
    const bool due = m_servers.resourceNum() != ServerTiers::RESOURCE_NUM_1
                     && Clock::uptime() - m_swapTime >= SWAP_TIMEOUT;
    if (due && m_cmdExecCln)
        sendRequest_(CmdExecCln::SOCK_CMD_GET_SRV_STATUS, false, m_servers.other());
    else
        emit checkResourceEvent();
}

void PlayerParsVO::onCommResponse(const CommResponseEvent &event)
{
    if (event.request != CmdExecCln::SOCK_CMD_GET_SRV_STATUS) {
        emit commResponse(event);
        return;
    }
    const CommandReply reply(event.response);
    // Only a reply of two fields with the OK bit set leads to a swap; anything else, a failure
    // included, restarts the wait. The event follows in both cases, so a caller of
    // checkResources() is not left waiting.
    if (reply.fieldCount() == 2 && (reply.number(1) & SERVER_STATUS_OK))
        swapServers();
    else
        m_swapTime = Clock::uptime();
    emit checkResourceEvent();
}

void PlayerParsVO::sendRequest_(const QString &command, bool urgent, const QString &address)
{
    // Done before the socket is tested, so a delayed command is dropped even when nothing can be
    // sent.
    resetDelayedRequestTimer();
    if (!m_cmdExecCln)
        return;
    m_cmdExecCln->setAddress(address.isEmpty() ? m_servers.inUse() : address);
    m_cmdExecCln->sendRequest(command, urgent);
}

void PlayerParsVO::sendRequestDelayed(const QString &command)
{
    m_delayedReq = command;
    m_delayedReqTimer.start();
}

void PlayerParsVO::sendChallResp_(qint32 challenge)
{
    // Seven hex digits fit in 28 bits, and the unsigned sum wraps round. Digits 0000010 and an
    // addend of 5 give 21; a challenge of 1 then gives 21 ^ 1 = 20. The answer is sent as a signed
    // decimal.
    const quint32 key =
        m_sessionUID.left(kChallengeKeyDigits).toUInt(nullptr, 16) + quint32(m_challengeAddend);
    const auto answer = qint32(quint32(challenge) ^ key);
    sendRequest_(CmdExecCln::SOCK_CMD_CHALLENGE_RESPONSE + u':' + QString::number(answer));
}

void PlayerParsVO::clearRequestQueue()
{
    if (m_cmdExecCln)
        m_cmdExecCln->clearRequestQueue();
}

void PlayerParsVO::closeCmdExec()
{
    if (m_cmdExecCln && m_cmdExecCln->isConnected())
        m_cmdExecCln->close();
}

qint32 PlayerParsVO::combinedSessionMode(int audioLanguageIndex, int bufferSeconds) const
{
    // Indexes 0 and 1 both become 0, and 3 becomes 2. With a buffer of 10 seconds, index 3 adds
    // 0x0A020000 to the session mode.
    const quint32 language = audioLanguageIndex > 0 ? audioLanguageIndex - 1 : audioLanguageIndex;
    return qint32(quint32(sessionMode) | language << 16 | quint32(bufferSeconds) << 24);
}

} // namespace orvelin
