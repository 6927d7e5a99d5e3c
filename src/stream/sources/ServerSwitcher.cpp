/*
 * Keeps speed figures for the main slot and for the others, and uses them to decide when to leave
 * the server in use. `recordRate` fills the figures of the current slot, `shouldStay` weighs them
 * against the buffer and the other slot, and `switchServer` moves on and starts that slot's
 * figures afresh.
 */
#include "stream/sources/ServerSwitcher.h"

#include "platform/base/Literals.h"
#include "stream/StreamTrace.h"

namespace orvelin {
namespace {

constexpr auto kHoldTime = 15s;
constexpr int kComfortableBufferSeconds = 10;
constexpr double kSufficientSeqsPerSec = 1.1;

bool isRecent(const std::optional<Clock::Duration> &time)
{
    return time && Clock::uptime() - *time < kHoldTime;
}

} // namespace

void ServerSwitcher::reset()
{
    m_addrInUseNdx = 0;
    m_main = {};
    m_alternative = {};
}

QString ServerSwitcher::chooseAddress()
{
    if (m_resource.server(m_addrInUseNdx).isEmpty())
        m_addrInUseNdx = 0;
    return m_resource.server(m_addrInUseNdx);
}

void ServerSwitcher::recordRate(qint64 bytes, int sequences, Clock::Duration duration)
{
    if (duration <= 0ms)
        return;
    const double seconds = std::chrono::duration<double>(duration).count();
    // 256000 bytes in 2 seconds make 1000 kbit/s.
    measurementInUse() = {double(bytes) * 8 / 1024 / seconds, sequences / seconds, Clock::uptime()};
}

bool ServerSwitcher::shouldStay(int bufferedSeconds, double checkBitRate) const
{
    // Any speed would beat an unknown bit rate of 0, so then only the sequence rate counts.
    const auto keepsUp = [checkBitRate](const Measurement &measured) {
        return (checkBitRate != 0 && measured.downRate > checkBitRate)
               || measured.seqsPerSec > kSufficientSeqsPerSec;
    };
    const bool comfortable = bufferedSeconds >= kComfortableBufferSeconds;

    if (rotatesStatically())
        return comfortable || keepsUp(m_addrInUseNdx == 0 ? m_main : m_alternative);

    const double otherRate = m_alternative.downRate;
    // A dynamic connection leaves the original main server only if the buffer is short, the server
    // is slow and no recent figure shows the alternative to be too slow as well.
    if (m_addrInUseNdx == 0 && m_resource.mainServer_ == m_resource.orgMainSrv) {
        const bool otherIsSlowToo =
            isRecent(m_alternative.time) && otherRate > 0 && otherRate <= checkBitRate;
        return !m_resource.isDynamic || comfortable || keepsUp(m_main) || otherIsSlowToo;
    }
    // Elsewhere even a long buffer is no reason to stay. The stay lasts under 15 seconds, and only
    // while the alternative has measured faster than the main slot.
    return isRecent(m_serverSwitchTime) && otherRate > 0 && otherRate > m_main.downRate;
}

void ServerSwitcher::switchServer()
{
    if (rotatesStatically()) {
        m_addrInUseNdx = (m_addrInUseNdx + 1) % 3;
    } else if (m_addrInUseNdx != 0) {
        m_addrInUseNdx = 0;
    } else {
        m_addrInUseNdx = 1;
        if (const QString &supplementary = m_resource.suplServer_; !supplementary.isEmpty()) {
            // The main slot is swapped while it is being left, so the order is main, alternative,
            // supplementary, alternative, main.
            m_resource.mainServer_ =
                m_resource.mainServer_ == supplementary ? m_resource.orgMainSrv : supplementary;
        }
    }
    m_serverSwitchTime = Clock::uptime();
    // Must follow the index change, as it clears the figures of the slot just entered.
    measurementInUse() = {.time = m_serverSwitchTime};

    // An empty address puts the index back to 0, which then also counts as a finished lap for the
    // flip below.
    chooseAddress();
    if (m_resource.protoAutoSelect && m_addrInUseNdx == 0)
        m_resource.useHttpHeader = !m_resource.useHttpHeader;
    qCInfo(lcStream) << "Switched to server" << m_addrInUseNdx << m_resource.server(m_addrInUseNdx)
                     << (m_resource.protoAutoSelect ? "still searching, with" : "with")
                     << (m_resource.useHttpHeader ? "an HTTP head" : "raw requests");
}

bool ServerSwitcher::rotatesStatically() const
{
    return !m_resource.isDynamic && !m_resource.suplServer_.isEmpty();
}

} // namespace orvelin
