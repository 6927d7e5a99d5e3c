/*
 * Pairs the key of each setting with a pointer to its member, so that code given the Fields can go
 * through the settings without naming them one by one.
 */
#include "core/SettingsModel.h"

namespace orvelin {

// Each data member has one entry. A new member needs its own as well: without it, code that goes
// by this table passes the member over, while init() and operator== still cover it. The keys are
// plain strings that the compiler does not compare with the member names, so renaming a member
// leaves its key as it was, and changing a key loses the link to values stored under the old one.
Fields<SettingsModel> SettingsModel::fields()
{
    // Static, so that the table is still there for the returned Fields after the call.
    static constexpr Field<SettingsModel> kFields[] = {
        {"fontSize"_L1, &SettingsModel::fontSize},
        {"hardwareAcceleration"_L1, &SettingsModel::hardwareAcceleration},
        {"showControlPanelOnTop"_L1, &SettingsModel::showControlPanelOnTop},
        {"maximizeScrCntrlInFullScr"_L1, &SettingsModel::maximizeScrCntrlInFullScr},
        {"cntrlBarSize"_L1, &SettingsModel::cntrlBarSize},
        {"sigBufferSize2"_L1, &SettingsModel::sigBufferSize2},
        {"justKeyFrames2"_L1, &SettingsModel::justKeyFrames2},
        {"connProtocol4"_L1, &SettingsModel::connProtocol4},
        {"epgTimeDeltaOn"_L1, &SettingsModel::epgTimeDeltaOn},
        {"liveByLocation"_L1, &SettingsModel::liveByLocation},
        {"epgTimeLabel"_L1, &SettingsModel::epgTimeLabel},
        {"epgTimeDeltaMins"_L1, &SettingsModel::epgTimeDeltaMins},
        {"playerVersion"_L1, &SettingsModel::playerVersion},
        {"oneClickChannelStart"_L1, &SettingsModel::oneClickChannelStart},
        {"wantFullScreenInteractive"_L1, &SettingsModel::wantFullScreenInteractive},
        {"autoClosePanelsOnPlaying"_L1, &SettingsModel::autoClosePanelsOnPlaying},
        {"oppProcID"_L1, &SettingsModel::oppProcID},
        {"oppShowMsgNdx"_L1, &SettingsModel::oppShowMsgNdx},
        {"languageID"_L1, &SettingsModel::languageID},
        {"connProtocolAutoFind"_L1, &SettingsModel::connProtocolAutoFind},
        {"startupOption"_L1, &SettingsModel::startupOption},
        {"jumpBackCustomCounter"_L1, &SettingsModel::jumpBackCustomCounter},
        {"jumpForthCustomCounter"_L1, &SettingsModel::jumpForthCustomCounter},
        {"mobileMode2"_L1, &SettingsModel::mobileMode2},
        {"streamCount"_L1, &SettingsModel::streamCount},
        {"pluginNdx"_L1, &SettingsModel::pluginNdx},
        {"GUIStyle"_L1, &SettingsModel::GUIStyle},
        {"colorTheme"_L1, &SettingsModel::colorTheme},
        {"profileID"_L1, &SettingsModel::profileID},
        {"showBufferInfo"_L1, &SettingsModel::showBufferInfo},
    };
    return kFields;
}

} // namespace orvelin
