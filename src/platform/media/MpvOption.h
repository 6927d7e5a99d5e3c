#pragma once

namespace orvelin {

/// One of libmpv's options, as its command line would give it.
struct MpvOption
{
    const char *name;
    const char *value;
};

} // namespace orvelin
