#pragma once

namespace orvelin {

/// Where the two guides differ in what they do with the same data.
struct GuidePolicy
{
    /// A day that came without rows is asked for again each time, rather than shown as empty.
    bool refetchesEmptyDays = false;
    /// The search for a channel's latest programme goes this many days beyond the archive's.
    int extraDaysToWalk = 0;
    /// The days between a channel's latest and today are noted as empty, to save requests.
    bool fillsDaysAfterLatest = false;
    /// A saved bookmark brings a fresh list, rather than a row of our own at its top.
    bool reloadsBookmarksAfterSave = false;
};

inline constexpr GuidePolicy kFullScreenGuidePolicy{.refetchesEmptyDays = true,
                                                    .reloadsBookmarksAfterSave = true};
inline constexpr GuidePolicy kWebGuidePolicy{.extraDaysToWalk = 2, .fillsDaysAfterLatest = true};

} // namespace orvelin
