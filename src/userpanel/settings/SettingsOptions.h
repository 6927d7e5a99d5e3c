#pragma once

#include "core/AgentTraits.h"
#include "core/PlayerSettingsVO.h"

#include <span>

namespace orvelin {

struct ProtocolOption
{
    QLatin1StringView label;
    /// One of SettingsModel's `CONN_PROT_` values.
    int data;
};

struct LanguageOption
{
    QStringView label;
    QLatin1StringView locale;
    /// Names a picture in "images/flags".
    QLatin1StringView icon;
    int id;
};

/// The values of `justKeyFrames2`.
enum KeyFrames { KeyFramesAuto = 0, KeyFramesYes = 1, KeyFramesNo = 2 };

/// What the settings tab offers to this account, in this build, on this device.
struct SettingsOptions
{
    static constexpr int kBufferStep = 5;
    static constexpr int kMaxStreamCount = 5;
    static constexpr int kMaxHours = 14;
    static constexpr int kMinHours = -13;
    static constexpr int kMinuteStep = 15;
    static constexpr int kFontSizes[] = {
        PlayerSettingsVO::EPG_FONT_SIZE_SMALL, PlayerSettingsVO::EPG_FONT_SIZE_DEFAULT,
        PlayerSettingsVO::EPG_FONT_SIZE_MEDIUM, PlayerSettingsVO::EPG_FONT_SIZE_LARGE};

    static SettingsOptions of(const PlayerSettingsVO &settings, bool isAdmin, bool inPage);
    static std::span<const LanguageOption> languages(const AgentTraits &build);

    /// Never empty, and "AD" comes first.
    std::span<const ProtocolOption> protocols(int streamChannel) const;
    int minBuffer() const { return isAdmin ? 0 : 5; }
    int maxBuffer() const { return isAdmin ? 70 : 65; }
    int maxStreamChannel() const { return isLimitedRuntime ? 2 : 3; }

    bool isAdmin = false;
    bool inPage = false;
    /// A smart TV or an old runtime: it lacks the third stream source and may lack a working list.
    bool isLimitedRuntime = false;
    bool playsHls = false;
    bool offersDisplay = true;
    bool offersStyle = true;
    bool offersInteractiveFullScreen = true;
    bool offersTimeShift = true;
    bool offersLanguage = true;
    bool offersPinChange = false;
    /// Shown while the record has no font size.
    int fontSizeInForce = PlayerSettingsVO::EPG_FONT_SIZE_MEDIUM;
};

} // namespace orvelin
