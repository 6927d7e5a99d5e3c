/*
 * Defines the logging category that the channel model writes its messages to.
 */
#include "channels/ChannelsTrace.h"

namespace orvelin {

ORVELIN_TRACE_CATEGORY(lcChannels, "orvelin.channels")

} // namespace orvelin
