#pragma once

#include "core/SettingsModel.h"
#include "userpanel/settings/SettingsOptions.h"

#include <optional>

namespace orvelin {

/// What the settings tab shows between a load and Save, and the rules that keep it consistent.
///
/// A choice is empty until a record brings a value that is on offer; a value that is not leaves the
/// choice as it was.
class SettingsDraft final
{
public:
    /// The choices on which no other depends.
    struct Plain
    {
        int streamCount = 1;
        std::optional<int> guiStyle;
        int colorTheme = GlobalConsts::COLOR_THEME_DARK;
        std::optional<int> fontSize;
        std::optional<int> cntrlBarSize;
        bool wantFullScreenInteractive = false;
        bool oneClickChannelStart = false;
        std::optional<int> autoClosePanelsOnPlaying;
        QString epgTimeLabel;
        bool liveByLocation = false;
    } plain;

    /// Drops all edits. Corrects in `record` what the tab cannot show.
    void load(const SettingsOptions &options, SettingsModel &record);
    /// Shows the defaults, and returns a record of them.
    SettingsModel restore(const SettingsModel &defaults, int languageID);
    /// After restore(): the style that Save is to compare with is this record's.
    void compareStyleWith(const SettingsModel &record);

    const SettingsOptions &options() const { return m_options; }
    int loadedGuiStyle() const { return m_guiStyle; }
    int loadedColorTheme() const { return m_colorTheme; }

    // The stream. Each setter stands for a choice by the user.
    int buffer() const { return m_buffer; }
    void moveBuffer(int seconds);
    std::span<const ProtocolOption> protocols() const;
    int protocol() const { return m_protocol; }
    void chooseProtocol(int protocol);
    /// By the arrows beside the list. Nothing else follows from it.
    void stepProtocol(int rows);
    bool autoFind() const { return m_autoFind; }
    void setAutoFind(bool on);
    int streamChannel() const { return m_streamChannel; }
    void setStreamChannel(int channel);
    std::optional<int> keyFrames() const { return m_keyFrames; }
    void chooseKeyFrames(int choice);
    /// Whether the stream channel and key frames "Yes" can be chosen.
    bool usesOwnProtocol() const { return m_usesOwnProtocol; }
    bool canChooseStreamCount() const { return m_usesOwnProtocol && m_streamChannel != 1; }

    // The display.
    bool isClassic() const { return plain.guiStyle == GlobalConsts::GUI_STYLE_WEB; }

    // The guide's time shift.
    bool isTimeShiftOn() const { return m_timeShiftOn; }
    void setTimeShiftOn(bool on) { m_timeShiftOn = on; }
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    void setOffset(int hours, int minutes);
    /// Hour 0 counts as negative, so a shift of less than an hour ahead cannot be chosen.
    int offsetMinutes() const { return m_hours * 60 + (m_hours > 0 ? m_minutes : -m_minutes); }
    bool canChooseLiveByLocation() const { return m_timeShiftOn && offsetMinutes() < 0; }

private:
    void initControls(SettingsModel &record);
    void initStream(const SettingsModel &record);
    void initTimeShift(const SettingsModel &record);
    void initGUISettings(SettingsModel &record);
    void setSigBufferSize(int seconds);
    void setConnProtocol(int protocol);
    void applyProtocolRule();

    SettingsOptions m_options;

    int m_buffer = 0;
    int m_protocol = SettingsModel::CONN_PROT_SOCK_NO_HDR_D;
    bool m_autoFind = false;
    int m_streamChannel = 2;
    std::optional<int> m_keyFrames;
    bool m_usesOwnProtocol = true;
    bool m_timeShiftOn = false;
    int m_hours = 0;
    int m_minutes = 0;

    // The user's own choices, which come back when a rule that overrode them no longer applies.
    int m_cpIndex = GlobalConsts::VALUE_NOT_SET;
    int m_kfIndex = GlobalConsts::VALUE_NOT_SET;
    int m_sBuffer = GlobalConsts::VALUE_NOT_SET;

    int m_guiStyle = GlobalConsts::VALUE_NOT_SET;
    int m_colorTheme = GlobalConsts::COLOR_THEME_DARK;
};

} // namespace orvelin
