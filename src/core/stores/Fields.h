#pragma once

#include "platform/base/Value.h"

#include <QLatin1StringView>
#include <QMap>

#include <limits>
#include <span>
#include <variant>

namespace orvelin {

/// One number for each channel id.
using ChannelChoices = QMap<int, int>;

/// The numbers that a field takes from its store: those of a whole-number field, the choices of a
/// ChannelChoices field. A stored number outside them is not restored.
struct StoredRange
{
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    bool contains(const Value &stored) const;
};

/// Ties a member of a record to the key under which it is stored. A record that can be stored has a
/// static `fields()` that lists them.
template <typename Record>
struct Field
{
    QLatin1StringView key;
    std::variant<int Record::*, bool Record::*, QString Record::*, ChannelChoices Record::*> member;
    StoredRange range = {};
};

template <typename Record>
using Fields = std::span<const Field<Record>>;

namespace detail {

inline Value storedForm(const Value &value)
{
    return value;
}
Value storedForm(const ChannelChoices &choices);

void restore(int &field, const Value &stored, const StoredRange &range);
void restore(bool &field, const Value &stored, const StoredRange &range);
void restore(QString &field, const Value &stored, const StoredRange &range);
void restore(ChannelChoices &field, const Value &stored, const StoredRange &range);

} // namespace detail

template <typename Record>
ValueRecord entriesOf(const Record &record)
{
    ValueRecord entries;
    for (const Field<Record> &field : Record::fields()) {
        const auto read = [&](auto member) { return detail::storedForm(record.*member); };
        entries.insert(field.key, std::visit(read, field.member));
    }
    return entries;
}

/// A field whose entry is missing, null or out of its range keeps its value.
template <typename Record>
void restoreFields(Record &record, const ValueRecord &entries)
{
    for (const Field<Record> &field : Record::fields()) {
        const Value stored = entries.value(field.key);
        if (!stored.isNull())
            std::visit([&](auto member) { detail::restore(record.*member, stored, field.range); },
                       field.member);
    }
}

} // namespace orvelin
