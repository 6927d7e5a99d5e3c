/*
 * Reads the resume list through entry(), which turns a stored record into a guide row, or into
 * nothing when the list refuses the index.
 */
#include "guide/History.h"

#include "player/LastItems.h"

namespace orvelin::History {

namespace {

constexpr int kCurrentEntry = -1;

std::optional<GuideRow> entry(const LastItems &items, int index)
{
    ValueRecord record;
    if (!items.setItemForPlay_(index, record))
        return std::nullopt;
    return GuideRow::from(record);
}

} // namespace

QList<GuideRow> rows(const LastItems &items)
{
    QList<GuideRow> rows;
    const auto append = [&](int index) {
        if (const auto row = entry(items, index))
            rows.append(*row);
    };
    append(kCurrentEntry);
    for (int index = items.itemsLength() - 1; index >= 0; --index)
        append(index);
    return rows;
}

std::optional<GuideRow> lastUnfinished(const LastItems &items)
{
    // For an empty list the index is 0 - 1 = -1, which is kCurrentEntry, so the current entry is
    // taken.
    std::optional<GuideRow> row = entry(items, items.itemsLength() - 1);
    if (row)
        row->skipContinueCheck = true;
    return row;
}

} // namespace orvelin::History
