#pragma once

#include "core/SettingsModel.h"
#include "platform/ui/CursorStack.h"

#include <QObject>

#include <optional>

namespace orvelin {

class ControlChannels;
class PlayerSettingsVO;
class PlayerSetup;
class UserInfoVO;
class VideoView;
struct CoreContext;

/// Holds the user's settings record for the run, and puts it into force in the player and the
/// screens.
class LocalSettings final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        PlayerSetup &playerSetup;
        VideoView &playerView;
        PlayerSettingsVO &settings;
        const UserInfoVO &user;
        ControlChannels &channels;
    };

    explicit LocalSettings(const Parts &parts);

    /// Corrected in memory by each loadLocalSettings(). The settings tab edits and saves this one.
    SettingsModel &userSettings() { return m_userSettings; }
    /// What the store holds now.
    SettingsModel stored() const;
    /// Null until the settings have been put into force once.
    const SettingsModel *defaults() const { return m_defaults ? &*m_defaults : nullptr; }

    /// Stores a change that the user made; false, and the user is told, if that failed. The
    /// record stays in force either way.
    bool save();
    /// Undoes a change that only a restart would have put in force, once it could not be stored.
    void putBack(const SettingsModel &before);
    /// Saves the record, if this changes it.
    template <typename T>
    void store(T SettingsModel::*field, const T &value)
    {
        if (std::exchange(m_userSettings.*field, value) != value)
            save();
    }
    /// Puts the buffer information in force and stores it.
    void setShowBufferInfo(bool shown);
    /// Puts the guide's time shift in force and stores it.
    void setEpgTimeDeltaOn(bool on);
    /// Stores the transport that the automatic search has found.
    void updateConnectionProtocol();

    /// Also after a save that changed only the look.
    void loadLocalSettings();
    void changeLanguage();
    void setMediaPlaybackPars();
    /// Does nothing outside touch mode.
    void adjustForMobile();
    /// Until the start-up is complete, settings put into force keep the control bar above the
    /// panels. A login in the login window makes it incomplete again.
    void setStartupComplete(bool complete) { m_startupComplete = complete; }

signals:
    /// The texts are in the new language: the screens are to follow.
    void languageChanged();
    /// The player settings have been taken from the record: the layout is to apply them.
    void settingsApplied();
    /// The tool tips and guides have a new font size: the screens are to be laid out again.
    void fontSizeChanged();

private:
    void setFontSizes();
    void applyTouchMode();

    Parts m_parts;
    SettingsModel m_userSettings;
    std::optional<SettingsModel> m_defaults;
    CursorStack::Id m_emptyCursor = 0;
    bool m_startupComplete = false;
};

} // namespace orvelin
