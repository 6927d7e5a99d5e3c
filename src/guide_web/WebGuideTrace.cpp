/*
 * Defines the trace category lcWebGuide under the name orvelin.guide.web.
 */
#include "guide_web/WebGuideTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcWebGuide, "orvelin.guide.web")

} // namespace orvelin
