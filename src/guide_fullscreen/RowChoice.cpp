#include "guide_fullscreen/RowChoice.h"

#include "core/funcs/Dates.h"

namespace orvelin {

int rowToSelect(const GuideDay &day, int itemID, const QDateTime &time)
{
    if (const int index = day.indexOfItem(itemID); index >= 0)
        return index;
    const int count = int(day.rows.size());
    if (count <= 2 || !time.isValid())
        return 0;

    // Within the day itself the instant decides, as an hour may occur twice in it.
    if (const auto onAir = day.latestAt(time, false); onAir && onAir->live)
        return day.indexOfItem(onAir->row.itemID);

    const int wanted = GlobalFuncs::minutesOfDay(time);
    int begins = GlobalFuncs::minutesOfDay(day.rows[0].start);
    for (int i = 0; i + 1 < count; ++i) {
        const int ends = GlobalFuncs::minutesOfDay(day.rows[i + 1].start);
        const bool overMidnight = ends < begins;
        if (overMidnight ? wanted >= begins || wanted < ends : wanted >= begins && wanted < ends)
            return i;
        begins = ends;
    }
    // The day's last programme runs until the next day's first.
    return count - 1;
}

} // namespace orvelin
