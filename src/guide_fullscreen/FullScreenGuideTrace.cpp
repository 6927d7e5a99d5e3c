/*
 * Defines the trace category that the full-screen guide logs under.
 */
#include "guide_fullscreen/FullScreenGuideTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcFullScreenGuide, "orvelin.guide.fullscreen")

} // namespace orvelin
