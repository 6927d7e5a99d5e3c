#include "core/CoreTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcCore, "orvelin.core")

} // namespace orvelin
