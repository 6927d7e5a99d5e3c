#pragma once

#include "platform/base/SaveResult.h"

namespace orvelin {

/// Told when a change that the user made cannot be stored, and so will not outlast the run.
class UnsavedChangeListener
{
public:
    virtual void changeNotSaved(const SaveResult &result) = 0;

protected:
    ~UnsavedChangeListener() = default;
};

} // namespace orvelin
