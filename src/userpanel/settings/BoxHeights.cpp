/*
 * Works out the left column first, sharing spare height among its rows, and then fits the right
 * column to the result. Each height starts from a least value, so a room that is too small gives
 * no negative heights.
 */
#include "userpanel/settings/BoxHeights.h"

#include "userpanel/settings/SettingsOptions.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr int kTop = 142;
constexpr int kTopRows = 5;
constexpr int kHlsTop = 54;
constexpr int kHlsTopRows = 2;
constexpr int kTime = 80;
constexpr int kTimeRows = 2;
constexpr int kMostAddedToRow = 20;

constexpr int kLeastSideButtons = 134;
constexpr int kSideButtonsOverhang = 4;
constexpr int kLeastLanguage = 56;
constexpr int kLanguageAbovePinButton = 45;

} // namespace

BoxHeights BoxHeights::of(const SettingsOptions &options, int middleRows, int room)
{
    BoxHeights heights{.top = options.playsHls ? kHlsTop : kTop,
                       .middle = middleRows * (kRowHeight + kRowGap),
                       .time = options.offersTimeShift ? kTime : 0};

    const int topRows = options.playsHls ? kHlsTopRows : kTopRows;
    const int timeRows = options.offersTimeShift ? kTimeRows : 0;
    const int spare = room - heights.top - heights.middle - heights.time - 2 * kBoxGap;
    const int rows = topRows + middleRows + timeRows;
    const int shared = std::clamp(spare, 0, rows * kMostAddedToRow);
    // With 7 middle rows, a time box and a room of 450, spare is 450 - 142 - 168 - 80 - 12 = 48.
    // Over 14 rows that is 3 each, and the 6 left over go to the top box: 163, 189 and 86.
    heights.top += shared / rows * topRows + shared % rows;
    heights.middle += shared / rows * middleRows;
    heights.time += shared / rows * timeRows;

    // The right column follows the left one as far as its buttons allow.
    heights.sideButtons = std::max(heights.middle, kLeastSideButtons);
    heights.language = heights.top;
    if (options.offersPinChange) {
        heights.language = kLanguageAbovePinButton;
    } else if (heights.middle < kLeastSideButtons) {
        // A middle of 96 takes 34, so a top of 142 leaves 108 for the language, and the right
        // column ends 4 below the left.
        const int taken = kLeastSideButtons - heights.middle - kSideButtonsOverhang;
        heights.language = std::max(heights.top - taken, kLeastLanguage);
    }
    return heights;
}

} // namespace orvelin
