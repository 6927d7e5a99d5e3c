/*
 * Defines the trace category that the media code logs under.
 */
#include "platform/media/MediaTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcMedia, "orvelin.media")

} // namespace orvelin
