/*
 * Sets up the trace category lcApp, under the name orvelin.app.
 */
#include "app/AppTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcApp, "orvelin.app")

} // namespace orvelin
