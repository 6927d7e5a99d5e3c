#pragma once

#include "platform/base/Literals.h"

#include <QLatin1StringView>
#include <QtGlobal>

#include <chrono>

/// The program's shared vocabulary. Most numbers are stored on the device or exchanged with the
/// service and its stream servers, so none may be renumbered.
namespace orvelin::GlobalConsts {

// The state of a viewing session as the stream servers report it. Values below the first fault
// code are conditions, the others faults.
inline constexpr int SESSION_STATUS_INITIAL = 0;
inline constexpr int SESSION_STATUS_PAUSED_ = 1 << 1;
inline constexpr int SESSION_STATUS_NEEDS_AUTH_CHECK = 1 << 2;
inline constexpr int SESSION_STATUS_IP_CHECKED = 1 << 3;
inline constexpr int SESSION_STATUS_IP_WHITE = 1 << 4;
inline constexpr int SESSION_STATUS_BAD_TOKEN = 1 << 8;
inline constexpr int SESSION_STATUS_CHALLENGE_MISMATCH = 1 << 9;
inline constexpr int SESSION_STATUS_CHALLENGE_NO_RESPONSE = 1 << 10;
inline constexpr int SESSION_STATUS_TOO_MANY_ERRORS = 1 << 12;
inline constexpr int SESSION_STATUS_FIRST_FAULT_CODE = SESSION_STATUS_TOO_MANY_ERRORS;
inline constexpr int SESSION_STATUS_NO_SEQ = 1 << 13;
inline constexpr int SESSION_STATUS_EOS = 1 << 14;
/// Raised by our own stream sources when they run dry; no server sends it.
inline constexpr int SESSION_STATUS_CHECK_EPG_END = 1 << 15;
inline constexpr int SESSION_STATUS_OVERSUB = 1 << 16;
inline constexpr int SESSION_STATUS_SES_EXPIRED = 1 << 17;
inline constexpr int SESSION_STATUS_RESTART_PLAYER = 1 << 18;
inline constexpr int SESSION_STATUS_IP_BLACK = 1 << 19;
inline constexpr int SESSION_STATUS_GHOST = 1 << 20;
inline constexpr int SESSION_STATUS_SUB_EXPIRED = 1 << 21;
inline constexpr int SESSION_STATUS_IP_MISMATCH = 1 << 22;
inline constexpr int SESSION_STATUS_LAST_FAULT_CODE = SESSION_STATUS_IP_MISMATCH;

inline constexpr int SERVER_STATUS_OK = 1;
inline constexpr int SERVER_STATUS_UNAVAILABLE = 2;

// The session-mode word: bits 0-3 user mode, 4-7 these flags, 8-15 the item quantity with the
// "_8_" flags, 16-23 audio language, 24-31 buffer seconds.
inline constexpr int SESSION_MODE_FLAG_IS_IP_MULTISESSION = 16;
inline constexpr int SESSION_MODE_FLAG_TIMESTAMP_RESET = 32;
inline constexpr int SESSION_MODE_FLAG_JUST_KEY_FRAMES = 64;
inline constexpr int SESSION_MODE_FLAG_JUST_KEY_FRAMES_AUTO = 128;
inline constexpr quint32 SESSION_MODE_FLAG_8_USE_SIGNATURE = 16;
inline constexpr quint32 SESSION_MODE_FLAG_8_HLS_HD = 32;

// The misc-parameter word of a play request: bits 0-3 click type, 4-7 audio language, 8-9 flags,
// 12-15 fast-play mode.
inline constexpr quint32 MISCPARS_CLICKTYPE_NOT_SET = 0;
inline constexpr quint32 MISCPARS_CLICKTYPE_CHANNEL = 1;
inline constexpr quint32 MISCPARS_CLICKTYPE_ITEM = 2;
inline constexpr quint32 MISCPARS_CLICKTYPE_TRACKBAR = 3;
inline constexpr quint32 MISCPARS_CLICKTYPE_JUMPB_7 = 4;
inline constexpr quint32 MISCPARS_CLICKTYPE_JUMPF_30 = 5;
inline constexpr quint32 MISCPARS_CLICKTYPE_JUMPB_1 = 6;
inline constexpr quint32 MISCPARS_CLICKTYPE_JUMPF_3 = 7;
inline constexpr quint32 MISCPARS_CLICKTYPE_LANG_CHANGE = 8;
inline constexpr quint32 MISCPARS_CLICKTYPE_LAST_ITEM = 9;
inline constexpr quint32 MISCPARS_CLICKTYPE_BOOKMARK = 10;
inline constexpr quint32 MISCPARS_CLICKTYPE_TOP_ITEM = 11;
inline constexpr quint32 MISCPARS_CLICKTYPE_RECOMMENDATION = 12;
inline constexpr quint32 MISCPARS_CLICKTYPE_SEARCH = 13;
inline constexpr quint32 MISCPARS_CLICKTYPE_QUAL_CHANGE = 14;
inline constexpr quint32 MISCPARS_CLICKTYPE_RESET = 15;
inline constexpr quint32 MISCPARS_CLICKTYPE_FIELD_MASK = 0xF;
inline constexpr quint32 MISCPARS_CLICKTYPE_RESET_MASK = ~MISCPARS_CLICKTYPE_FIELD_MASK;
inline constexpr quint32 MISCPARS_LANGNDX_FIELD_MASK = 0xF0;
inline constexpr quint32 MISCPARS_LANGNDX_RESET_MASK = ~MISCPARS_LANGNDX_FIELD_MASK;
inline constexpr quint32 MISCPARS_FASTPLAY_FIELD_MASK = 0xF000;
inline constexpr quint32 MISCPARS_FASTPLAY_RESET_MASK = ~MISCPARS_FASTPLAY_FIELD_MASK;
inline constexpr quint32 MISCPARS_FLAG_NEWER_FPV = 0x100;
inline constexpr quint32 MISCPARS_FLAG_JUMP_BACK = 0x200;

// Keys of a stream's metadata.
inline constexpr auto MD_FIRST_SEQ_OFFSET = "fseqoffset"_L1;
inline constexpr auto MD_BIT_RATE = "bitrate"_L1;

// The streaming protocol's requests and records.
inline constexpr int QIVSTREAM_STATUS_MSG_LEN_V2 = 16;
inline constexpr quint32 HTTP_HDR_SIGN_BEG = 0x0F0F0F0F;
inline constexpr quint32 HTTP_HDR_SIGN_END = 0xF0F0F0F0;
inline constexpr int QIVSP_FLAG_STRICT_SEQ = 1;
inline constexpr auto QIVSP_HTTP_REQ_BEG_1_SOCK_V4 = "GET /s4_"_L1;
inline constexpr auto QIVSP_HTTP_REQ_BEG_1_SOCK_V3_F = "GET /s3F_"_L1;
inline constexpr auto QIVSP_HTTP_REQ_BEG_1_URL_V4 = "/c4_"_L1;
inline constexpr auto QIVSP_HTTP_REQ_BEG_1_URL_V3_F = "/c3F_"_L1;
inline constexpr auto QIVSP_HTTP_REQ_BEG_2 = ".f4v"_L1;
inline constexpr auto QIVSP_HTTP_REQ_1 = " HTTP/1.1"
                                         "\r\nAccept: */*"
                                         "\r\nAccept-Language: en-US"
                                         "\r\nAccept-Encoding: gzip, deflate"
                                         "\r\nUser-Agent: "_L1;
inline constexpr auto QIVSP_HTTP_REQ_2 = "\r\nHost: "_L1;
inline constexpr auto QIVSP_HTTP_REQ_END = "\r\n\r\n"_L1;
inline constexpr int QIV_REQ_START_SEQ_FOR_LIVE_ = 100000;
inline constexpr auto QIVSP_DEFAULT_HTTP_USER_AGENT =
    "Mozilla/5.0 (Android; Mobile; rv:14.0) Gecko/14.0 Firefox/14.0"_L1;

// Plain HTTP requests to the stream servers.
inline constexpr auto HLS_REQ_1 = "/chnk_"_L1;
inline constexpr auto HLS_REQ_2 = ".m3u8"_L1;
inline constexpr auto HTTP_REQ_BEG_1_URL_V4 = "/h4_"_L1;
inline constexpr auto HTTP_PREW_REQ_BEG_1_URL_V3 = "/1.3_"_L1;

inline constexpr int SCALE_MODE_NDX_NEXT = 0;
inline constexpr int SCALE_MODE_4_3_NDX = 1;
inline constexpr int SCALE_MODE_16_9_NDX = 2;
inline constexpr int SCALE_MODE_ZOOM_NDX = 3;
inline constexpr int SCALE_MODE_STRETCH_NDX = 4;
inline constexpr int SCALE_MODE_NDX_MAX = SCALE_MODE_STRETCH_NDX;

inline constexpr int JUMP_CUSTOM = 0;
inline constexpr int JUMP_BACK_10S = 1;
inline constexpr int JUMP_FORW_30S = 2;
inline constexpr int JUMP_BACK_1M = 3;
inline constexpr int JUMP_FORW_3M = 4;

inline constexpr int AUDIOLANG_NDX_NEXT = 0;
inline constexpr int AUDIOLANG_1_NDX = 1;
inline constexpr int AUDIOLANG_NDX_MAX = 7;

// Which member of a pair of linked channels is playing; the first value means "no partner".
inline constexpr int SD_MODE_SDHD_NDX = 0;
inline constexpr int SD_MODE_1_NDX = 1;
inline constexpr int SD_MODE_2_NDX = 2;
inline constexpr int SD_MODE_NDX_MAX = SD_MODE_2_NDX;

inline constexpr double MSECS_PER_DAY = 86'400'000.0;
inline constexpr double SECS_PER_DAY = 86'400.0;

// Results of the hosting page's social-network post function.
inline constexpr int FB_IMGPOST_SUCCESS = 0;
inline constexpr int FB_IMGPOST_FAILURE = -1;
inline constexpr int FB_LOGIN_FAILURE = -2;
inline constexpr int FB_GENERAL_EXCEPTION = -3;
inline constexpr int FB_POST_INFO_SUCCESS = 1;
inline constexpr int FB_POST_INFO_FAILURE = 2;

inline constexpr int LANGUAGE_LT = 0;
inline constexpr int LANGUAGE_EN = 1;
inline constexpr int LANGUAGE_RU = 2;
inline constexpr int LANGUAGE_RO = 3;
inline constexpr auto LOCALE_LT = "lt_LT"_L1;
inline constexpr auto LOCALE_EN = "en_US"_L1;
inline constexpr auto LOCALE_RU = "ru_RU"_L1;
inline constexpr auto LOCALE_RO = "ro_RO"_L1;
inline constexpr auto LOCALE_LOCALIZED = "localized"_L1;

inline constexpr auto PASSWORD_SYMBOL = "*"_L1;
inline constexpr auto DELETE_BUTTON_LABEL = "Delete"_L1;
inline constexpr int USE_DEFAULT_FONT_SIZE = -1;

inline constexpr int STARTUP_NOT_SET = -1;
inline constexpr int STARTUP_SHOW_NONE = 0;
inline constexpr int STARTUP_SHOW_CHANNELS = 1;
inline constexpr int STARTUP_SHOW_MENU = 2;

inline constexpr int USER_PANEL_SETTINGS = 0;
inline constexpr int USER_PANEL_SUBSCRIPTION = 1;
inline constexpr int USER_PANEL_ABOUT = 2;
inline constexpr int USER_SPEEDTEST = 3;

// The service itself and its resellers. Ask AgentTraits instead of comparing with these.
inline constexpr int AGENT_QIV = -1;
inline constexpr int AGENT_FERUN = 9;
inline constexpr int AGENT_HALDO = 10;
inline constexpr int AGENT_ISBOR = 11;
inline constexpr int AGENT_JAMUK = 14;
inline constexpr int AGENT_LOTRA = 15;
inline constexpr int AGENT_NESKO = 16;
inline constexpr int AGENT_MIRNAK = 18;
inline constexpr int AGENT_RUKSO = 20;
inline constexpr int AGENT_TAVEM = 21;

// How the service knows a player in a web page, on a device and on a desktop.
inline constexpr int PLAYER_TYPE_FLASH = 1;
inline constexpr int PLAYER_TYPE_ANDROID = 2;
inline constexpr int PLAYER_TYPE_DESKTOP = 3;

inline constexpr int REWIND_NDX_NEXT = 0;
inline constexpr int REWIND_1_NDX = 1;
inline constexpr int REWIND_2_NDX = 2;
inline constexpr int REWIND_3_NDX = 3;
inline constexpr int REWIND_4_NDX = 4;
inline constexpr int REWIND_NDX_MAX = REWIND_4_NDX;
inline constexpr int FFORWARD_NDX_NEXT = 0;
inline constexpr int FFORWARD_1_NDX = 1;
inline constexpr int FFORWARD_2_NDX = 2;
inline constexpr int FFORWARD_3_NDX = 3;
inline constexpr int FFORWARD_4_NDX = 4;
inline constexpr int FFORWARD_NDX_MAX = FFORWARD_4_NDX;

inline constexpr int GUI_STYLE_WEB = 0;
inline constexpr int GUI_STYLE_STB = 1;
inline constexpr int GUI_STYLE_STB_TOUCH = 2;
inline constexpr int COLOR_THEME_DARK = 0;
inline constexpr int COLOR_THEME_LIGHT = 1;
inline constexpr auto THEME_DARK = "darkTheme"_L1;
inline constexpr auto THEME_LIGHT = "lightTheme"_L1;

// The corner of a logo that carries the channel's shortcut number.
inline constexpr int POS_UPPER_LEFT = 0;
inline constexpr int POS_LOWER_LEFT = 1;

// Relative to the service's web site.
inline constexpr auto CUSTOM_REGISTRATION_LINK = "register/"_L1;
inline constexpr auto CUSTOM_REMIND_PASSWORD_LINK = "lostpassword/"_L1;

inline constexpr int COMBO_EPG_SCREEN = 1;
inline constexpr int COMBO_NOWON_SCREEN = 2;
inline constexpr int COMBO_SEACRH_SCREEN = 3;
inline constexpr int COMBO_BOOKMARKS_SCREEN = 4;
inline constexpr int COMBO_HISTORY_SCREEN = 5;

inline constexpr int CHANNEL_LOCK_STATUS_NON_LOCKED = 0;
inline constexpr int CHANNEL_LOCK_STATUS_LOCKED = 1;
inline constexpr int CHANNEL_LOCK_STATUS_UNLOCKED = 2;

// The tens digit is the row and the units digit the column.
inline constexpr int TOUCH_REG_TOPMID = 15;
inline constexpr int TOUCH_REG_MIDLEFT2 = 23;
inline constexpr int TOUCH_REG_MIDLEFT = 24;
inline constexpr int TOUCH_REG_MIDMID = 25;
inline constexpr int TOUCH_REG_MIDRIGHT = 26;
inline constexpr int TOUCH_REG_MIDRIGHT2 = 27;
inline constexpr int TOUCH_REG_BOTMID = 35;

inline constexpr int VALUE_NOT_SET = -1;
inline constexpr double C_BAR_SCALE_FACTOR = 1.5;

inline constexpr std::chrono::milliseconds EDIT_MODE_ENTER_PRESS_DURATION{2000};
inline constexpr std::chrono::milliseconds EDIT_MODE_MOUSE_DBLCLK_DURATION{300};

/// The touch region of the point (x, y) on a stage of the given size.
constexpr int calcTouchRegion(double width, double height, double x, double y)
{
    const double third = height / 3;
    if (y <= third)
        return TOUCH_REG_TOPMID;
    if (y >= height - third)
        return TOUCH_REG_BOTMID;

    const double sixth = width / 6;
    if (x <= sixth)
        return TOUCH_REG_MIDLEFT2;
    if (x <= 2 * sixth)
        return TOUCH_REG_MIDLEFT;
    if (x >= width - sixth)
        return TOUCH_REG_MIDRIGHT2;
    if (x >= width - 2 * sixth)
        return TOUCH_REG_MIDRIGHT;
    return TOUCH_REG_MIDMID;
}

} // namespace orvelin::GlobalConsts
