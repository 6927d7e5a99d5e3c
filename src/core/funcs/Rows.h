#pragma once

#include "platform/base/Value.h"

#include <functional>

/// For the service's rows while they are still loosely typed.
namespace orvelin::GlobalFuncs {

using RowTest = std::function<bool(const Value &)>;

/// The first row that passes, or null.
Value findInCollection(const ValueList &rows, const RowTest &test);

/// Passes a row whose field has this value; 7 and "7" are the same.
RowTest findInCollectionFunction(const QString &field, const Value &value);

/// Ascending and stable.
void arrayCollectionSort(ValueList &rows, const QString &field, bool numeric);

} // namespace orvelin::GlobalFuncs
