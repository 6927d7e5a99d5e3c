#pragma once

#include "platform/base/Value.h"

#include <chrono>

namespace orvelin {

class PlayerSettingsVO;

// How the service's answers fill the settings in force.

/// Whether the viewer's country is not served, so that the page is to show "soon/".
bool asksForRedirect(const Value &answer);

/// Takes the answer of getAppSettings, and tells whether this version may go on running.
[[nodiscard]] bool applyAppSettings(PlayerSettingsVO &settings, const Value &answer, int agent,
                                    bool inPage);

/// Takes the answer of getPlayerSettings. False, with nothing taken, if it lacks the server's time.
[[nodiscard]] bool applyPlayerSettings(PlayerSettingsVO &settings, const Value &answer,
                                       std::chrono::milliseconds roundTrip);

/// Takes the answer of getServerTime. False, with nothing taken, if it lacks the time.
bool applyServerTime(PlayerSettingsVO &settings, const Value &answer,
                     std::chrono::milliseconds age = {});

} // namespace orvelin
