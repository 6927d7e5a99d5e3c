#include "platform/base/Trace.h"

namespace orvelin {
namespace {

ORVELIN_TRACE_CATEGORY(lcCheck, "orvelin.check")

} // namespace

Q_LOGGING_CATEGORY(lcRefusal, "orvelin", QtWarningMsg)

void reportFailedCheck(const char *condition, const char *file, int line)
{
    qCWarning(lcCheck, "Failed check \"%s\" at %s:%d", condition, file, line);
}

} // namespace orvelin
