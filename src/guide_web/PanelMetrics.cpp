/*
 * Picks the sizes for a font size and theme by a linear search through one of two constant tables.
 */
#include "guide_web/PanelMetrics.h"

#include <span>

namespace orvelin {

namespace {

// clang-format off
constexpr PanelMetrics kDark[] = {
//   fonts   width     audio row    clock row   button tools   columns
    {10, 11, 320, 500, 24, 119, 20, 20, 25, 52, 146,   34, 22, 28, 48, 48,  80,  80},
    {12, 12, 340, 520, 28, 132, 24, 25, 32, 56, 156,   34, 24, 28, 52, 52,  94,  94},
    {14, 13, 360, 560, 30, 146, 24, 26, 31, 62, 162,   38, 28, 28, 60, 60, 110, 110},
    {16, 14, 380, 600, 34, 150, 28, 30, 33, 66, 170,   42, 30, 28, 68, 68, 134, 134},
};
// The rows are filled by position, so a member added or moved in PanelMetrics needs the same
// change in both tables.
constexpr PanelMetrics kLight[] = {
    {10, 11, 320, 500, 24, 119, 20, 20, 20, 52, 146,   30, 22, 25, 42, 42,  70,  70},
    {12, 12, 340, 520, 24, 132, 20, 25, 24, 56, 156,   30, 24, 25, 47, 47,  86,  86},
    {14, 13, 360, 560, 26, 146, 20, 26, 28, 62, 162,   34, 28, 25, 56, 56, 100,  98},
    {16, 14, 380, 600, 30, 150, 24, 30, 30, 66, 170,   38, 30, 25, 63, 65, 126, 126},
};
// clang-format on

} // namespace

// For example, of(12, true) returns the second light row, with a minWidth of 340 and an iconColumn
// of 25.
std::optional<PanelMetrics> PanelMetrics::of(int fontSize, bool lightTheme)
{
    for (const PanelMetrics &metrics : std::span(lightTheme ? kLight : kDark)) {
        if (metrics.fontSize == fontSize)
            return metrics;
    }
    // No nearest size is chosen: 13 yields nothing.
    return std::nullopt;
}

} // namespace orvelin
