#pragma once

#include "platform/base/Value.h"

namespace orvelin {

struct DataLoadedEvent
{
    /// The operation that answered. After a fault it is the service, so that no listener takes a
    /// network failure for an empty answer.
    QString sourceName;
    /// As it came; null when there is none.
    Value result;
};

struct DataPostedEvent
{
    QString sourceName;
    /// The answer with which the service accepted the write.
    Value data;
};

} // namespace orvelin
