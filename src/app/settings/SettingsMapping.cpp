/*
 * Turns the user's stored choices into the settings in force, and makes the defaults for a reset.
 * Applying goes through stream, controls, interface and time shift in turn; values that are not
 * set or cannot be had are replaced in the user's model, and the result is copied to the settings.
 * Both objects are therefore changed. The settings are also read, for the runtime's version and
 * system, so these must be known beforehand. The defaults share the helpers for protocol, panels
 * and mobile mode with the applying code.
 */
#include "app/settings/SettingsMapping.h"

#include "app/settings/StartupChoices.h"
#include "core/AgentTraits.h"
#include "core/PlayerSettingsVO.h"

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;
using Model = SettingsModel;
using VO = PlayerSettingsVO;

// Runtime versions: major times ten plus minor.
constexpr int kLastRuntimeWithLargerFont = 103;
// By the rule above, 112 is version 11.2.
constexpr int kFirstRuntimeWithMessageSource = 112;
// The same number as the next constant, but used the other way round: version 12.0 itself already
// keeps its panels and does not yet have the raw socket.
constexpr int kFirstRuntimeKeepingPanels = 120;
constexpr int kLastRuntimeWithoutRawSocket = 120;

bool isWebOnly(const VO &settings)
{
    return settings.flashVersionNum_() <= kLastWebOnlyRuntime;
}

// HSP goes first wherever it is the default. Otherwise Windows with a runtime above 12.0 gets the
// variant that the caller names, and everything else gets the URL stream: on Windows 121 gives
// `rawSocketVariant`, 120 gives CONN_PROT_URL_STREAM_D.
int firstProtocol(const VO &settings, int rawSocketVariant)
{
    if (settings.defaultProtocolHSP())
        return Model::CONN_PROT_HSP;
    const bool raw =
        settings.osType() == u"WIN" && settings.flashVersionNum_() > kLastRuntimeWithoutRawSocket;
    return raw ? rawSocketVariant : Model::CONN_PROT_URL_STREAM_D;
}

// The result is 1 only in a page on a runtime before 12.0, so outside a page it is 0 on every
// runtime.
int defaultAutoClose(const VO &settings, bool inPage)
{
    return inPage && settings.flashVersionNum_() < kFirstRuntimeKeepingPanels ? 1 : 0;
}

int defaultMobileMode(const SettingsCircumstances &circumstances)
{
    return !circumstances.inPage && circumstances.hasCamera ? 1 : 0;
}

void correctProtocol(Model &user, const VO &settings, bool isAdmin)
{
    // Nothing has been chosen yet: start with the likeliest protocol and let the search for a
    // working one stay on.
    if (user.connProtocol4 == VALUE_NOT_SET) {
        user.connProtocolAutoFind = 1;
        user.connProtocol4 = firstProtocol(settings, Model::CONN_PROT_SOCK_NO_HDR_S);
        return;
    }
    // A protocol was chosen but nothing was said about the search, so the choice is kept to.
    if (user.connProtocolAutoFind == VALUE_NOT_SET)
        user.connProtocolAutoFind = 0;

    // The static variants are for an administrator on the single-connection source.
    if (user.connProtocol4 != Model::CONN_PROT_SOCK_NO_HDR_S
        && user.connProtocol4 != Model::CONN_PROT_URL_STREAM_S)
        return;
    // Both outcomes of the raw socket test are the same here, so anyone but an administrator ends
    // with HSP or CONN_PROT_URL_STREAM_D.
    if (!isAdmin)
        user.connProtocol4 = firstProtocol(settings, Model::CONN_PROT_URL_STREAM_D);
    else if (user.pluginNdx != 0)
        user.connProtocol4 = Model::CONN_PROT_SOCK_NO_HDR_D;
}

void applyStream(Model &user, VO &settings, bool isAdmin)
{
    correctProtocol(user, settings, isAdmin);
    // With a number that names no source nothing would ever play.
    if (user.pluginNdx < 0 || user.pluginNdx > 2)
        user.pluginNdx = Model().pluginNdx;
    // Source 2 needs version 11.2 and is not used on a smart TV; source 1 takes its place.
    if (user.pluginNdx == 2
        && (settings.isSmartTV() || settings.flashVersionNum_() < kFirstRuntimeWithMessageSource))
        user.pluginNdx = 1;
    // Overrides any protocol settled above, and has to stand before the copying below to take
    // effect.
    if (settings.UseHlsProtocol()) {
        user.connProtocol4 = Model::CONN_PROT_HSP;
        user.connProtocolAutoFind = 0;
    }

    settings.offsetTimeStamps = true;
    settings.streamCount = user.streamCount;
    settings.pluginNdx = user.pluginNdx;
    settings.setProtocolSelectedIndex(user.connProtocol4);
    settings.protocolAutoSelect = user.connProtocolAutoFind == 1;
    settings.setSignalBufferTime(user.sigBufferSize2);
    // One number holds two switches: 0 sets both justKeyFrames_ and justKeyFramesAuto, 1 sets
    // justKeyFrames_ alone, and 2 or more sets neither.
    settings.justKeyFrames_ = user.justKeyFrames2 < 2;
    settings.justKeyFramesAuto = user.justKeyFrames2 == 0;
}

void applyControls(Model &user, VO &settings, bool inPage)
{
    // Without a choice by the user the value already in the settings stays.
    if (user.maximizeScrCntrlInFullScr != VALUE_NOT_SET)
        settings.maximizeScrCntrlInFullScr_ = user.maximizeScrCntrlInFullScr == 1;

    // Outside a page the size is fixed, and a stored choice is overwritten in the user's model as
    // well.
    if (!inPage)
        user.cntrlBarSize = VO::CTRL_BTN_SIZEVAR_2X;
    if (user.cntrlBarSize == VO::CTRL_BTN_SIZEVAR_AUTO)
        settings.controlButtonSizeVarToAuto();
    else
        settings.controlButtonSizeVar =
            user.cntrlBarSize > 0 ? user.cntrlBarSize : VO::CTRL_BTN_SIZEVAR_2X;

    // Outside a page the stored choice is replaced too, and the default there is always 0.
    if (!inPage || user.autoClosePanelsOnPlaying == VALUE_NOT_SET)
        user.autoClosePanelsOnPlaying = defaultAutoClose(settings, inPage);
    settings.autoClosePanelsOnPlaying = user.autoClosePanelsOnPlaying == 1;

    settings.oneClickChannelStart = user.oneClickChannelStart;
    settings.wantFullScreenInteractive =
        settings.fullScreenInteractiveAvailable() && user.wantFullScreenInteractive;
    settings.useSmoothResizing_ = false;
}

void applyInterface(Model &user, VO &settings, const SettingsCircumstances &circumstances)
{
    // The first case that fits wins: an agent for set-top boxes only, then a runtime that knows
    // only the web layout, then a style not yet decided. In the last case the style was decided
    // before, and the user's model follows it.
    if (circumstances.agent.setTopBoxOnly) {
        settings.GUIStyle = GUI_STYLE_STB;
    } else if (isWebOnly(settings)) {
        // Set to 0 and not left open, so that the default for a device with a camera is not
        // applied further down.
        user.mobileMode2 = 0;
        user.GUIStyle = settings.GUIStyle = GUI_STYLE_WEB;
        user.colorTheme = settings.colorTheme = COLOR_THEME_DARK;
    } else if (settings.GUIStyle == VALUE_NOT_SET) {
        settings.GUIStyle = circumstances.inPage ? user.GUIStyle : GUI_STYLE_WEB;
    } else {
        user.GUIStyle = settings.GUIStyle;
    }

    if (user.mobileMode2 == VALUE_NOT_SET)
        user.mobileMode2 = defaultMobileMode(circumstances);
    settings.mobileMode_ = user.mobileMode2;
    // Only the user's model changes here; the style in force stays as settled above.
    if (settings.mobileMode_ == 1)
        user.GUIStyle = GUI_STYLE_STB;

    if (user.fontSize == VALUE_NOT_SET) {
        // Version 10.3 still gets the medium font, 10.4 the default one.
        const bool larger = settings.flashVersionNum_() <= kLastRuntimeWithLargerFont;
        user.fontSize = larger ? VO::EPG_FONT_SIZE_MEDIUM : VO::EPG_FONT_SIZE_DEFAULT;
    }
    // Only the value in force is limited; the user's model keeps its number.
    settings.epgFontSize =
        std::clamp(user.fontSize, VO::EPG_FONT_SIZE_SMALL, VO::EPG_FONT_SIZE_LARGE);
}

void applyTimeShift(Model &user, VO &settings, const AgentTraits &agent)
{
    // An agent's fixed shift replaces the user's own, in the user's model too. An empty label
    // means that the agent has none.
    if (!agent.fixedTimeShiftLabel.isEmpty()) {
        user.epgTimeDeltaOn = true;
        user.epgTimeLabel = agent.fixedTimeShiftLabel;
        user.epgTimeDeltaMins = agent.fixedTimeShiftMins;
    }
    settings.epgTimeDeltaOn_ = user.epgTimeDeltaOn;
    settings.epgTimeLabel = user.epgTimeLabel;
    settings.epgTimeDeltaMins = user.epgTimeDeltaMins;
    settings.liveByLocation_ = user.liveByLocation;
}

} // namespace

SettingsModel makeDefaultSettings(const PlayerSettingsVO &settings,
                                  const SettingsCircumstances &circumstances)
{
    const bool inPage = circumstances.inPage;
    // In a page only the agent can ask for the set-top-box style. On a device it is the default
    // unless the runtime is limited to the web layout.
    const bool setTopBox = circumstances.agent.setTopBoxOnly || (!inPage && !isWebOnly(settings));
    // Outside a page the font is medium whatever the runtime.
    const bool smallerFont = inPage && settings.flashVersionNum_() > kLastRuntimeWithLargerFont;

    SettingsModel defaults;
    defaults.maximizeScrCntrlInFullScr = settings.maximizeScrCntrlInFullScr_ ? 1 : 0;
    defaults.cntrlBarSize = VO::CTRL_BTN_SIZEVAR_2X;
    defaults.fontSize = smallerFont ? VO::EPG_FONT_SIZE_DEFAULT : VO::EPG_FONT_SIZE_MEDIUM;
    defaults.connProtocol4 = firstProtocol(settings, Model::CONN_PROT_SOCK_NO_HDR_D);
    defaults.connProtocolAutoFind = 1;
    defaults.autoClosePanelsOnPlaying = defaultAutoClose(settings, inPage);
    defaults.mobileMode2 = defaultMobileMode(circumstances);
    defaults.GUIStyle = setTopBox ? GUI_STYLE_STB : GUI_STYLE_WEB;
    // The agent is excepted because applyInterface tests for it first and then leaves the theme
    // alone.
    if (isWebOnly(settings) && !circumstances.agent.setTopBoxOnly)
        defaults.colorTheme = COLOR_THEME_DARK;
    return defaults;
}

void applyUserSettings(SettingsModel &user, PlayerSettingsVO &settings,
                       const SettingsCircumstances &circumstances)
{
    applyStream(user, settings, circumstances.isAdmin);
    applyControls(user, settings, circumstances.inPage);
    applyInterface(user, settings, circumstances);
    applyTimeShift(user, settings, circumstances.agent);

    if (user.profileID == VALUE_NOT_SET)
        user.profileID = 0;
    settings.profileID = user.profileID;
}

double controlBarScaleFactor(const PlayerSettingsVO &settings, bool inPage)
{
    // Reads the mobile mode that applyUserSettings puts into force, so it gives the right factor
    // only after that call.
    const bool touch = settings.mobileMode_ == 1 && !inPage;
    return touch ? C_BAR_SCALE_FACTOR : 1;
}

} // namespace orvelin
