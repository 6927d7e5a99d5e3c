#pragma once

#include "guide/GuideDay.h"

namespace orvelin {

/// The row to select in a day that has rows: the programme `itemID`, else the one that was on air
/// at this time of day, so that paging through days or channels stays at the same hour.
int rowToSelect(const GuideDay &day, int itemID, const QDateTime &time);

} // namespace orvelin
