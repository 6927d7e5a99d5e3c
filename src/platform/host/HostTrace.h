/*
 * Declares the host's log category for sources that include it.
 */
#pragma once

#include "platform/base/Trace.h"

namespace orvelin {

Q_DECLARE_LOGGING_CATEGORY(lcHost)

} // namespace orvelin
