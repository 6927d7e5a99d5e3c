#pragma once

#include "core/GlobalConsts.h"
#include "core/stores/Fields.h"

#include <QString>

namespace orvelin {

/// The user's own settings on this device, kept by UserSettings. The field names are the keys of
/// the settings store. `VALUE_NOT_SET` leaves the choice to the main controller.
struct SettingsModel
{
    // Values of `connProtocol4`. The "_D" ones may switch servers by measured throughput.
    static constexpr int CONN_PROT_HSP = 0;
    static constexpr int CONN_PROT_SOCK_NO_HDR_D = 1;
    static constexpr int CONN_PROT_URL_STREAM_D = 2;
    static constexpr int CONN_PROT_SOCK_NO_HDR_S = 3;
    static constexpr int CONN_PROT_URL_STREAM_S = 4;
    static constexpr int CONN_PROT_SOCK_HDR_D = 5;

    static Fields<SettingsModel> fields();

    void init() { *this = {}; }

    friend bool operator==(const SettingsModel &, const SettingsModel &) = default;

    /// Still not set exactly when the settings have never been saved.
    int fontSize = GlobalConsts::VALUE_NOT_SET;
    bool hardwareAcceleration = true;
    bool showControlPanelOnTop = false;
    int maximizeScrCntrlInFullScr = 1;
    /// One of PlayerSettingsVO's `CTRL_BTN_SIZEVAR_` values.
    int cntrlBarSize = GlobalConsts::VALUE_NOT_SET;
    /// Seconds.
    int sigBufferSize2 = 25;
    /// 0 automatic, 1 on, 2 off.
    int justKeyFrames2 = 2;
    int connProtocol4 = GlobalConsts::VALUE_NOT_SET;
    bool epgTimeDeltaOn = false;
    bool liveByLocation = false;
    QString epgTimeLabel{};
    int epgTimeDeltaMins = 0;
    /// The version whose what's-new message the user has closed.
    QString playerVersion = u"1.0.0"_s;
    bool oneClickChannelStart = false;
    bool wantFullScreenInteractive = false;
    int autoClosePanelsOnPlaying = GlobalConsts::VALUE_NOT_SET;
    /// With `oppShowMsgNdx`, the promotional message that the user has hidden.
    int oppProcID = 0;
    int oppShowMsgNdx = 0;
    int languageID = GlobalConsts::VALUE_NOT_SET;
    int connProtocolAutoFind = GlobalConsts::VALUE_NOT_SET;
    int startupOption = GlobalConsts::STARTUP_SHOW_MENU;
    /// Minutes.
    int jumpBackCustomCounter = 0;
    int jumpForthCustomCounter = 0;
    /// Touch mode: 1 on, 0 off.
    int mobileMode2 = GlobalConsts::VALUE_NOT_SET;
    int streamCount = 2;
    /// Which of the three stream sources plays.
    int pluginNdx = 2;
    int GUIStyle = GlobalConsts::VALUE_NOT_SET;
    int colorTheme = GlobalConsts::VALUE_NOT_SET;
    int profileID = GlobalConsts::VALUE_NOT_SET;
    bool showBufferInfo = false;
};

} // namespace orvelin
