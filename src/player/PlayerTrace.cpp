/*
 * Defines lcPlayer, the trace category that the player's log lines use.
 */
#include "player/PlayerTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcPlayer, "orvelin.player")

} // namespace orvelin
