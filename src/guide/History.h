#pragma once

#include "guide/GuideRow.h"

namespace orvelin {

class LastItems;

/// The resume list as guide rows.
namespace History {

/// The current entry, then the stored ones from the newest to the oldest.
QList<GuideRow> rows(const LastItems &items);
/// The newest stored entry, else the current one, set to resume without a question.
std::optional<GuideRow> lastUnfinished(const LastItems &items);

} // namespace History

} // namespace orvelin
