#pragma once

#include "app/commands/UserCommand.h"
#include "app/keys/KeyCommand.h"

#include <optional>

namespace orvelin {

class Layout;
class PlayerSettingsVO;
struct AgentTraits;

/// What the table asks before it chooses a row.
struct KeyState
{
    Layout &layout;
    const PlayerSettingsVO &settings;
    const AgentTraits &agent;
};

/// The user's command that the keys give while no window takes them; nothing for most keys.
std::optional<CommandCall> commandOf(const KeyState &state, const KeyCommand &keys);

} // namespace orvelin
