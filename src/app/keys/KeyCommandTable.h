#pragma once

#include "app/keys/KeyCommand.h"

namespace orvelin {

class MirnakMenu;

/// Does what the command means while no window takes the keys. Most keys mean nothing.
void runKeyCommand(MirnakMenu &menu, const KeyCommand &command);
/// The name of the row that would carry the command out now, without doing it; null for none.
const char *keyCommandRow(MirnakMenu &menu, const KeyCommand &command);

} // namespace orvelin
