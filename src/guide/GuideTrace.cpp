/*
 * Defines lcGuide, the trace category named orvelin.guide.
 */
#include "guide/GuideTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcGuide, "orvelin.guide")

} // namespace orvelin
