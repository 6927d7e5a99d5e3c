#pragma once

#include "core/SettingsModel.h"

namespace orvelin {

class PlayerSettingsVO;
struct AgentTraits;

// How the user's own settings become the settings in force. Nothing here touches a store or a
// screen.

/// What the rules depend on, beside the runtime that the settings in force describe.
struct SettingsCircumstances
{
    const AgentTraits &agent;
    bool inPage = false;
    bool hasCamera = false;
    bool isAdmin = false;
};

/// What the settings tab's restore button puts back.
SettingsModel makeDefaultSettings(const PlayerSettingsVO &settings,
                                  const SettingsCircumstances &circumstances);

/// Fills in what the user has not chosen and corrects what cannot be had here, in `user`, and then
/// puts it into force.
void applyUserSettings(SettingsModel &user, PlayerSettingsVO &settings,
                       const SettingsCircumstances &circumstances);

/// How much larger the control bar is drawn on top of the stage's own scale: 1, or larger for
/// touch on a device.
double controlBarScaleFactor(const PlayerSettingsVO &settings, bool inPage);

} // namespace orvelin
