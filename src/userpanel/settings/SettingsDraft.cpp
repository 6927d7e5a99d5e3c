/*
 * Keeps the edited state of the settings tab and applies the rules between its choices. load() and
 * restore() both fill it from a record through initControls(); the setters then change single
 * choices and what a rule ties to them. The buffer, the protocol and the key frames each exist
 * twice: as the user's wish and as the value in force, which a rule may override. decideSave()
 * reads the values in force.
 */
#include "userpanel/settings/SettingsDraft.h"

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;

/// The most that a change from the single connection to parallel ones keeps of the buffer.
constexpr int kParallelBuffer = 25;

template <typename Choice>
void takeIfWithin(Choice &choice, int value, int lowest, int highest)
{
    if (value >= lowest && value <= highest)
        choice = value;
}

int styleOf(const SettingsModel &record)
{
    return record.mobileMode2 == 1 ? GUI_STYLE_STB_TOUCH : std::min(record.GUIStyle, GUI_STYLE_STB);
}

} // namespace

void SettingsDraft::load(const SettingsOptions &options, SettingsModel &record)
{
    m_options = options;
    if (options.isLimitedRuntime && record.pluginNdx == 2)
        record.pluginNdx = 1;
    initControls(record);
}

SettingsModel SettingsDraft::restore(const SettingsModel &defaults, int languageID)
{
    // Fields that are not copied here keep what a new SettingsModel holds. initControls() can
    // still correct the record, so it runs before the return.
    SettingsModel record;
    record.maximizeScrCntrlInFullScr = defaults.maximizeScrCntrlInFullScr;
    record.cntrlBarSize = defaults.cntrlBarSize;
    record.fontSize = defaults.fontSize;
    record.connProtocol4 = defaults.connProtocol4;
    record.justKeyFrames2 = defaults.justKeyFrames2;
    record.sigBufferSize2 = defaults.sigBufferSize2;
    record.epgTimeDeltaOn = defaults.epgTimeDeltaOn;
    record.epgTimeLabel = defaults.epgTimeLabel;
    record.epgTimeDeltaMins = defaults.epgTimeDeltaMins;
    record.oneClickChannelStart = defaults.oneClickChannelStart;
    record.startupOption = defaults.startupOption;
    record.autoClosePanelsOnPlaying = defaults.autoClosePanelsOnPlaying;
    record.connProtocolAutoFind = defaults.connProtocolAutoFind;
    record.mobileMode2 = defaults.mobileMode2;
    record.GUIStyle = defaults.GUIStyle;
    record.languageID = languageID;
    initControls(record);
    return record;
}

void SettingsDraft::compareStyleWith(const SettingsModel &record)
{
    // restore() has just set m_guiStyle from the defaults. Without this step Save would compare
    // the default style with itself and miss that it differs from this record's.
    m_guiStyle = m_options.offersStyle ? styleOf(record) : GUI_STYLE_WEB;
}

void SettingsDraft::initControls(SettingsModel &record)
{
    if (record.cntrlBarSize == VALUE_NOT_SET)
        record.cntrlBarSize = PlayerSettingsVO::CTRL_BTN_SIZEVAR_2X;
    record.maximizeScrCntrlInFullScr = 1;

    const int fontSize =
        record.fontSize == VALUE_NOT_SET ? m_options.fontSizeInForce : record.fontSize;
    if (std::ranges::count(SettingsOptions::kFontSizes, fontSize) > 0)
        plain.fontSize = fontSize;
    takeIfWithin(plain.cntrlBarSize, record.cntrlBarSize, PlayerSettingsVO::CTRL_BTN_SIZEVAR_AUTO,
                 PlayerSettingsVO::CTRL_BTN_SIZEVAR_2X);
    takeIfWithin(plain.autoClosePanelsOnPlaying, record.autoClosePanelsOnPlaying, 0, 1);
    plain.oneClickChannelStart = record.oneClickChannelStart;
    plain.wantFullScreenInteractive =
        m_options.offersInteractiveFullScreen && record.wantFullScreenInteractive;

    initStream(record);
    initTimeShift(record);
    initGUISettings(record);
}

void SettingsDraft::initStream(const SettingsModel &record)
{
    takeIfWithin(plain.streamCount, record.streamCount, 1, SettingsOptions::kMaxStreamCount);
    // The record counts from 0, so index 1 is channel 2. An index out of range leaves the channel
    // as it was.
    if (record.pluginNdx >= 0 && record.pluginNdx < m_options.maxStreamChannel())
        m_streamChannel = record.pluginNdx + 1;
    m_kfIndex = record.justKeyFrames2;
    takeIfWithin(m_keyFrames, m_kfIndex, KeyFramesAuto, KeyFramesNo);
    moveBuffer(record.sigBufferSize2);

    m_cpIndex = record.connProtocol4;
    // The first protocol is the fallback for a stored one that the channel does not offer.
    // setAutoFind() reads m_cpIndex and m_kfIndex through the rules it applies, so both are set
    // before it.
    m_protocol = protocols().front().data;
    setAutoFind(record.connProtocolAutoFind == 1);
}

void SettingsDraft::initTimeShift(const SettingsModel &record)
{
    m_timeShiftOn = record.epgTimeDeltaOn;
    // Has to come before setOffset(), which clears it again when the offset is not negative.
    plain.liveByLocation = record.liveByLocation;
    plain.epgTimeLabel = record.epgTimeLabel;

    int hours = m_hours;
    takeIfWithin(hours, record.epgTimeDeltaMins / 60, SettingsOptions::kMinHours,
                 SettingsOptions::kMaxHours);
    // For -90 the hours are -1 and the remainder is -30, so the parts are -1 and 30, which
    // offsetMinutes() joins to -90 again.
    const int minutes = std::abs(record.epgTimeDeltaMins % 60);
    setOffset(hours, minutes % SettingsOptions::kMinuteStep == 0 ? minutes : m_minutes);
}

void SettingsDraft::initGUISettings(SettingsModel &record)
{
    m_guiStyle = m_options.offersStyle ? styleOf(record) : GUI_STYLE_STB;
    if (m_guiStyle == GUI_STYLE_STB_TOUCH)
        record.GUIStyle = GUI_STYLE_STB;
    // A light theme stored with another style is shown as dark, and Save compares with that dark.
    const bool isLight = m_guiStyle == GUI_STYLE_WEB && record.colorTheme == COLOR_THEME_LIGHT;
    m_colorTheme = isLight ? COLOR_THEME_LIGHT : COLOR_THEME_DARK;

    takeIfWithin(plain.guiStyle, m_guiStyle, GUI_STYLE_WEB, GUI_STYLE_STB_TOUCH);
    plain.colorTheme = m_colorTheme;
}

void SettingsDraft::moveBuffer(int seconds)
{
    // The wish is kept unclamped, so that setStreamChannel() can return to it.
    m_sBuffer = seconds;
    setSigBufferSize(seconds);
}

void SettingsDraft::setSigBufferSize(int seconds)
{
    m_buffer = std::clamp(seconds, m_options.minBuffer(), m_options.maxBuffer());
}

std::span<const ProtocolOption> SettingsDraft::protocols() const
{
    return m_options.protocols(m_streamChannel);
}

void SettingsDraft::chooseProtocol(int protocol)
{
    m_protocol = m_cpIndex = protocol;
    applyProtocolRule();
}

void SettingsDraft::stepProtocol(int rows)
{
    const auto list = protocols();
    // A protocol missing from the list gives the row after the last, and a step of one either way
    // then lands on the last row. m_cpIndex stays, so the user's earlier choice is not lost.
    const auto row = std::ranges::find(list, m_protocol, &ProtocolOption::data) - list.begin();
    m_protocol = list[std::clamp<qsizetype>(row + rows, 0, std::ssize(list) - 1)].data;
}

void SettingsDraft::setAutoFind(bool on)
{
    m_autoFind = on;
    // m_cpIndex is untouched while auto-find holds the protocol, so switching it off brings the
    // user's protocol back if the channel offers it.
    setConnProtocol(m_cpIndex);
    applyProtocolRule();
}

void SettingsDraft::setConnProtocol(int protocol)
{
    if (m_autoFind)
        m_protocol = SettingsModel::CONN_PROT_SOCK_NO_HDR_D;
    else if (std::ranges::count(protocols(), protocol, &ProtocolOption::data) > 0)
        m_protocol = protocol;
}

void SettingsDraft::applyProtocolRule()
{
    // Under CONN_PROT_HSP a "Yes" turns into Auto, but m_kfIndex still says "Yes" and restores it
    // once another protocol is chosen.
    m_usesOwnProtocol = m_protocol != SettingsModel::CONN_PROT_HSP;
    if (m_usesOwnProtocol)
        takeIfWithin(m_keyFrames, m_kfIndex, KeyFramesAuto, KeyFramesNo);
    else if (m_keyFrames == KeyFramesYes)
        m_keyFrames = KeyFramesAuto;
}

void SettingsDraft::setStreamChannel(int channel)
{
    const int previous = std::exchange(m_streamChannel, channel);
    // With a wish of 40 that the range allows, leaving channel 1 cuts the buffer to 25, a move
    // from 2 to 3 changes nothing, and going back to 1 gives 40 again.
    if (channel == 1)
        setSigBufferSize(m_sBuffer);
    else if (previous == 1 && m_buffer > kParallelBuffer)
        setSigBufferSize(kParallelBuffer);

    // The list depends on m_streamChannel, so the new channel must be in place by now.
    m_protocol = protocols().front().data;
    setConnProtocol(m_cpIndex);
}

void SettingsDraft::chooseKeyFrames(int choice)
{
    m_keyFrames = m_kfIndex = choice;
}

void SettingsDraft::setOffset(int hours, int minutes)
{
    m_hours = hours;
    m_minutes = minutes;
    // Live television can be delayed, but not shown ahead of its time.
    if (offsetMinutes() >= 0)
        plain.liveByLocation = false;
}

} // namespace orvelin
