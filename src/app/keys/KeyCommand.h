#pragma once

#include "platform/ui/Key.h"

namespace orvelin {

/// One key, or two that were pressed soon after each other.
struct KeyCommand
{
    Key key1 = Key::None;
    Key key2 = Key::None;

    bool operator==(const KeyCommand &) const = default;
};

} // namespace orvelin
