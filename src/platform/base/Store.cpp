/*
 * Loads all entries, lets the given ones win, saves everything.
 */
#include "platform/base/Store.h"

namespace orvelin {

SaveResult Store::merge(const ValueRecord &entries)
{
    ValueRecord merged = load();
    merged.insert(entries);
    return save(merged);
}

} // namespace orvelin
