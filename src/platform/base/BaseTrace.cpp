/*
 * Defines the trace category lcBase under the name "orvelin.base".
 */
#include "platform/base/BaseTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcBase, "orvelin.base")

} // namespace orvelin
