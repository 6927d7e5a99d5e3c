#pragma once

#include "core/GlobalConsts.h"
#include "core/SettingsModel.h"

#include <QDateTime>
#include <QObject>

namespace orvelin {

struct Capabilities;

/// The settings in force: what the service says, what the user has chosen, what the runtime is, and
/// the servers' clock. The main controller owns the one record and fills it; everyone else reads.
class PlayerSettingsVO final : public QObject
{
    Q_OBJECT

public:
    static constexpr int CTRL_BTN_SIZEVAR_AUTO = 0;
    static constexpr int CTRL_BTN_SIZEVAR_1X = 1;
    static constexpr int CTRL_BTN_SIZEVAR_2X = 2;

    static constexpr int EPG_FONT_SIZE_SMALL = 10;
    static constexpr int EPG_FONT_SIZE_DEFAULT = 12;
    static constexpr int EPG_FONT_SIZE_MEDIUM = 14;
    static constexpr int EPG_FONT_SIZE_LARGE = 16;

    /// The versions by which the service knows the web player and the two packages.
    static constexpr auto playerVersion = "1.11.2"_L1;
    static constexpr auto apkPlayerVersion = "1.11.2"_L1;
    static constexpr auto dskPlayerVersion = "1.11.2"_L1;

    explicit PlayerSettingsVO(const Capabilities &runtime);

    /// The servers' clock as of the last refreshTime(); the local time until it is first set.
    QDateTime serverTime() const { return m_serverTime; }
    void setServerTime(const QDateTime &time);
    bool serverTimeIsSet() const { return m_serverTimeIsSet; }
    /// The servers' clock minus the local one, in milliseconds.
    qint64 timeDiff() const { return m_timeDiff; }
    void refreshTime();

    /// Seconds.
    double signalBufferTime() const { return m_signalBufferTime; }
    void setSignalBufferTime(double seconds);
    double startBufferTime() const { return 1; }

    /// One of SettingsModel's `CONN_PROT_` values. Any other number selects the HTTP stream.
    int setProtocolSelectedIndex(int protocol);
    int getProtocolSelectedIndex() const { return m_protocol; }
    /// Takes the transport on which the automatic search has settled, and ends the search.
    void onProtoChanged(int code);
    bool useQivStreamProtocol_F() const;
    bool qivStreamProtocolIsDynamic_F() const;
    bool qivStreamProtocolUseHttpHeader_F() const;
    bool qivStreamProtocolUseUrlStream_F() const;

    /// "WIN", "LNX", "AND" and so on.
    QString osType() const { return m_osType; }
    /// The runtime's major version times ten plus its minor one.
    int flashVersionNum_() const { return m_runtimeVersion; }
    bool UseHlsProtocol() const;
    bool isSmartTV() const;
    bool defaultProtocolHSP() const { return isSmartTV(); }
    bool newerFlashPlayerVersion() const { return m_runtimeVersion >= 115; }
    bool fullScreenInteractiveAvailable() const { return m_runtimeVersion >= 113; }
    /// Whether the scrub bar may show preview pictures.
    bool usePreview() const;
    /// The runtime's description of itself: key=value pairs joined by "&".
    QString runtimeCapabilities() const { return m_runtimeCapabilities; }

    void controlButtonSizeVarToAuto();

    // From the service's application settings.
    QString poster1;
    bool is64bit = false;
    /// May end in "!" and the package's size in bytes.
    QString newPlayerURL;
    bool newPlayerAvailable = false;
    bool newPlayerInstall = false;
    QString newPlayerMessage;
    int newPlayerMessageDefaultButton = 0;
    QString updateMessage;
    /// The run time after which the program restarts.
    std::chrono::milliseconds appRestartInterval_ = 1h;
    QString agentSupportEmail;
    QString agentSupportSite;
    QString agentMessageReg;
    QString agentMessageSub;
    QString agentPlayerName;
    /// The build's agent number, once the application settings have arrived.
    int agentID = GlobalConsts::VALUE_NOT_SET;
    /// Whichever of the versions above applies to this host.
    QString plrVersion;

    // From the service's player settings. A server is a host with an optional ":port".
    /// Within 0 and `kMostDaysForEPG` once the player settings have arrived.
    int daysForEPG = GlobalConsts::VALUE_NOT_SET;
    /// Against a service that names an absurd archive.
    static constexpr int kMostDaysForEPG = 3660;
    int delayInSecDemoUser = 0;
    int delayInSecRegUser = 0;
    QString resourceServer1_1;
    QString resourceServer1_2;
    QString resourceServer1_S1;
    QString resourceServer3;
    QString resourceServer4;
    QString resourceServer2_S1;
    QString resourceServer5;
    QString resourceServer6;
    int tier1Days = 30;
    int tier2Days = 60;
    int tier3Days = 90;
    /// Seconds.
    int timerDemoIpPurge = 0;

    // From the choice of interface and the hosting page.
    int GUIStyle = GlobalConsts::VALUE_NOT_SET;
    int colorTheme = GlobalConsts::COLOR_THEME_DARK;
    int languageForcedID = GlobalConsts::VALUE_NOT_SET;
    QString agentCode;

    // From the user's SettingsModel.
    bool offsetTimeStamps = true;
    int streamCount = 3;
    int pluginNdx = 2;
    bool protocolAutoSelect = true;
    bool maximizeScrCntrlInFullScr_ = true;
    int controlButtonSizeVar = CTRL_BTN_SIZEVAR_AUTO;
    bool oneClickChannelStart = false;
    int epgFontSize = EPG_FONT_SIZE_MEDIUM;
    bool epgTimeDeltaOn_ = false;
    QString epgTimeLabel;
    int epgTimeDeltaMins = 0;
    bool liveByLocation_ = false;
    bool justKeyFrames_ = false;
    bool justKeyFramesAuto = true;
    bool wantFullScreenInteractive = false;
    bool autoClosePanelsOnPlaying = true;
    bool useSmoothResizing_ = false;
    /// Touch mode: 1 on, 0 off.
    int mobileMode_ = GlobalConsts::VALUE_NOT_SET;
    int profileID = GlobalConsts::VALUE_NOT_SET;

    bool showBufferInfo = false;
    bool autoContinueViewedItem = false;
    bool allowFullScreenMode = true;
    bool correctionForSomeGtvDevicesUserValue_ = false;

signals:
    /// refreshTime() has found the servers' clock on another day of the month.
    void serverDateChangeEvent();

private:
    QDateTime m_serverTime;
    qint64 m_timeDiff = 0;
    bool m_serverTimeIsSet = false;
    double m_signalBufferTime = 45;
    int m_protocol = SettingsModel::CONN_PROT_SOCK_NO_HDR_D;

    QString m_osType;
    int m_runtimeVersion = 0;
    QString m_manufacturer;
    QString m_runtimeCapabilities;
    int m_screenWidth = 0;
};

} // namespace orvelin
