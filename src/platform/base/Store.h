#pragma once

#include "platform/base/SaveResult.h"
#include "platform/base/Value.h"

namespace orvelin {

/// A persistent set of named entries. What cannot be read is empty.
class Store
{
public:
    virtual ~Store() = default;

    virtual ValueRecord load() const = 0;
    /// Replaces all entries at once.
    virtual SaveResult save(const ValueRecord &entries) = 0;

    /// Writes these entries and keeps the others.
    SaveResult merge(const ValueRecord &entries);
};

} // namespace orvelin
