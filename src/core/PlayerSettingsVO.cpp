#include "core/PlayerSettingsVO.h"

#include "core/funcs/Versions.h"
#include "platform/base/Clock.h"
#include "platform/host/Capabilities.h"

#include <algorithm>

namespace orvelin {

namespace {

constexpr double kLongestSignalBuffer = 100;
constexpr int kWideScreen = 720;
/// Linux runtimes older than this one are those built into television sets.
constexpr int kFirstModernRuntime = 112;

struct Transport
{
    bool ownProtocol = false;
    bool dynamic = false;
    bool httpHeader = false;
    bool urlStream = false;
};

/// Indexed by the `CONN_PROT_` values.
constexpr Transport kTransports[] = {
    {},
    {.ownProtocol = true, .dynamic = true},
    {.ownProtocol = true, .dynamic = true, .httpHeader = true, .urlStream = true},
    {.ownProtocol = true},
    {.ownProtocol = true, .httpHeader = true, .urlStream = true},
    {.ownProtocol = true, .dynamic = true, .httpHeader = true},
};

} // namespace

PlayerSettingsVO::PlayerSettingsVO(const Capabilities &runtime)
    : m_serverTime(Clock::now())
    , m_manufacturer(runtime.manufacturer)
    , m_runtimeCapabilities(runtime.serverString())
    , m_screenWidth(runtime.screenResolution.width())
{
    if (const auto version = RuntimeVersion::parse(runtime.version)) {
        m_osType = version->osType;
        m_runtimeVersion = version->number.value_or(0);
        controlButtonSizeVarToAuto();
    }
}

void PlayerSettingsVO::setServerTime(const QDateTime &time)
{
    if (!time.isValid())
        return;
    m_serverTime = time.toLocalTime();
    m_timeDiff = time.toMSecsSinceEpoch() - Clock::msecsSinceEpoch();
    m_serverTimeIsSet = true;
}

void PlayerSettingsVO::refreshTime()
{
    const int dayBefore = m_serverTime.date().day();
    m_serverTime = QDateTime::fromMSecsSinceEpoch(Clock::msecsSinceEpoch() + m_timeDiff);
    if (m_serverTimeIsSet && m_serverTime.date().day() != dayBefore)
        emit serverDateChangeEvent();
}

void PlayerSettingsVO::setSignalBufferTime(double seconds)
{
    m_signalBufferTime = seconds > 0 ? std::min(seconds, kLongestSignalBuffer) : 1;
}

int PlayerSettingsVO::setProtocolSelectedIndex(int protocol)
{
    const bool known = protocol >= 0 && protocol < std::ssize(kTransports);
    m_protocol = known ? protocol : SettingsModel::CONN_PROT_URL_STREAM_D;
    return m_protocol;
}

void PlayerSettingsVO::onProtoChanged(int code)
{
    m_protocol = code == 1   ? SettingsModel::CONN_PROT_SOCK_NO_HDR_D
                 : code == 2 ? SettingsModel::CONN_PROT_SOCK_HDR_D
                             : SettingsModel::CONN_PROT_URL_STREAM_D;
    protocolAutoSelect = false;
}

bool PlayerSettingsVO::useQivStreamProtocol_F() const
{
    return kTransports[m_protocol].ownProtocol;
}

bool PlayerSettingsVO::qivStreamProtocolIsDynamic_F() const
{
    return kTransports[m_protocol].dynamic;
}

bool PlayerSettingsVO::qivStreamProtocolUseHttpHeader_F() const
{
    return kTransports[m_protocol].httpHeader;
}

bool PlayerSettingsVO::qivStreamProtocolUseUrlStream_F() const
{
    return kTransports[m_protocol].urlStream;
}

bool PlayerSettingsVO::UseHlsProtocol() const
{
    return m_osType.contains("IOS"_L1, Qt::CaseInsensitive);
}

bool PlayerSettingsVO::isSmartTV() const
{
    return m_osType == "LNX"_L1 && m_runtimeVersion < kFirstModernRuntime;
}

bool PlayerSettingsVO::usePreview() const
{
    return (m_osType == "WIN"_L1 || m_osType == "MAC"_L1) && m_runtimeVersion >= kFirstModernRuntime
           && !m_manufacturer.contains("Google"_L1);
}

void PlayerSettingsVO::controlButtonSizeVarToAuto()
{
    controlButtonSizeVar = m_screenWidth >= kWideScreen ? CTRL_BTN_SIZEVAR_2X : CTRL_BTN_SIZEVAR_1X;
}

} // namespace orvelin
