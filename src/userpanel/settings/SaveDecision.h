#pragma once

#include "core/SettingsModel.h"

#include <variant>

namespace orvelin {

class SettingsDraft;

enum class SaveRefusal {
    /// The shifted times would carry the name of the place whose times are the unshifted ones.
    LabelNotAllowed,
    LabelEmpty,
};

struct SavedSettings
{
    enum Code { CLOSE_USER_PANEL = 0, RESTART_APP = 1, RESTART_STREAM = 2, RELOAD_SETS = 3 };

    /// What must happen for the record to come into force.
    Code code = CLOSE_USER_PANEL;
    SettingsModel record;
};

/// What Save makes of `record`. A location label that reads `notSetText` counts as empty.
std::variant<SavedSettings, SaveRefusal>
decideSave(const SettingsModel &record, const SettingsDraft &draft, const QString &notSetText);

} // namespace orvelin
