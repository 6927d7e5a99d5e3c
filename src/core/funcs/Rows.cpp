/*
 * Searches and sorts loosely typed rows; findInCollectionFunction() builds a test that
 * findInCollection() can take.
 */
#include "core/funcs/Rows.h"

#include <algorithm>

namespace orvelin::GlobalFuncs {

Value findInCollection(const ValueList &rows, const RowTest &test)
{
    const auto row = std::ranges::find_if(rows, test);
    return row != rows.end() ? *row : Value();
}

RowTest findInCollectionFunction(const QString &field, const Value &value)
{
    // Field and value are captured by copy, so the test can outlive the arguments.
    return [field, value](const Value &row) { return row[field].looselyEquals(value); };
}

void arrayCollectionSort(ValueList &rows, const QString &field, bool numeric)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Value &left, const Value &right) {
        // As text "10" comes before "9"; as numbers it comes after.
        return numeric ? left[field].toNumber() < right[field].toNumber()
                       : left[field].toString() < right[field].toString();
    });
}

} // namespace orvelin::GlobalFuncs
