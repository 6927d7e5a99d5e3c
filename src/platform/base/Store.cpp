#include "platform/base/Store.h"

namespace orvelin {

bool Store::merge(const ValueRecord &entries)
{
    ValueRecord merged = load();
    merged.insert(entries);
    return save(merged);
}

} // namespace orvelin
