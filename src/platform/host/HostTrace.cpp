/*
 * Defines the log category that the host's sources write to.
 */
#include "platform/host/HostTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcHost, "orvelin.host")

} // namespace orvelin
