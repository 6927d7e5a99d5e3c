#pragma once

#include "core/SettingsModel.h"
#include "platform/ui/CursorStack.h"

#include <QObject>

#include <optional>

namespace orvelin {

class MirnakMenu;

/// Holds the user's settings record for the run, and puts it into force in the player and the
/// screens.
class LocalSettings final : public QObject
{
public:
    explicit LocalSettings(MirnakMenu &menu);

    /// Corrected in memory by each loadLocalSettings(). The settings tab edits and saves this one.
    SettingsModel &user() { return m_user; }
    /// What the store holds now.
    SettingsModel stored() const;
    /// Null until the settings have been put into force once.
    const SettingsModel *defaults() const { return m_defaults ? &*m_defaults : nullptr; }

    void save();
    /// Saves the record, if this changes it.
    template <typename T>
    void store(T SettingsModel::*field, const T &value)
    {
        if (std::exchange(m_user.*field, value) != value)
            save();
    }
    /// Puts the buffer information in force and stores it.
    void setShowBufferInfo(bool shown);
    /// Stores the transport that the automatic search has found.
    void updateConnectionProtocol();

    void loadLocalSettings();
    /// After a save that changed only the look.
    void reloadLocalSettings();
    /// After a save that changed how the stream is fetched.
    void restartStream();
    void changeLanguage();
    void setMediaPlaybackPars();
    /// Does nothing outside touch mode.
    void adjustForMobile();

private:
    void setFontSizes();
    void applyTouchMode();

    MirnakMenu &m_menu;
    SettingsModel m_user;
    std::optional<SettingsModel> m_defaults;
    CursorStack::Id m_emptyCursor = 0;
};

} // namespace orvelin
