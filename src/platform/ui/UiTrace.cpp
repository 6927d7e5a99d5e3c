/*
 * Defines the logging category lcUi, used by the style sheet's warnings.
 */
#include "platform/ui/UiTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcUi, "orvelin.ui")

} // namespace orvelin
