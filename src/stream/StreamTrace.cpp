/*
 * Defines the logging category under which QivStreamSrcCtrl writes its messages.
 */
#include "stream/StreamTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcStream, "orvelin.stream")

} // namespace orvelin
