#pragma once

#include "account/AccountForm.h"
#include "channels/model/ChannelProfile.h"

namespace orvelin {

class ControlChannels;

/// Asks for the name of a channel-order profile and sends it to the service. It stays open until
/// the service has accepted the name or the user gives up, and then leaves the stage by itself.
class ProfileNameChange final : public AccountForm
{
    Q_OBJECT

public:
    enum Mode { Create, Edit };

    static constexpr int kMaxNameLength = 20;

    /// Opens the dialog in the middle of the stage, with the focus on its save button.
    static ProfileNameChange *open(const CoreContext &core, const PlayerSettingsVO &playerSettings,
                                   const ChannelProfile &profile, Mode mode);
    /// Serves ControlChannels::profileNameRequested(), and gives the model the user's answer.
    static ProfileNameChange *askForNewProfile(const CoreContext &core, ControlChannels &channels,
                                               const PlayerSettingsVO &playerSettings,
                                               const QString &proposedName, int userID);

    ProfileNameChange(const CoreContext &core, const PlayerSettingsVO &playerSettings,
                      const ChannelProfile &profile, Mode mode);

signals:
    /// The dialog has left the stage by the time of either of these.
    void profileNameChangeEvent(const QString &profileName);
    void profileNameCancelEvent();
    /// Follows both.
    void profileNameChangeFormCloseEvent();

private:
    void save();
    void onSaved(const Value &answer);
    void cancel();
    bool leaveStage();
    void reclaimFocus();

    /// With the name last sent.
    ChannelProfile m_profile;
    KeyboardField *m_name;
    Button *m_btnSave;
    bool m_closed = false;
};

} // namespace orvelin
