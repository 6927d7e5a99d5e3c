/*
 * Turns record fields into stored values and back, with one overload for each field type that
 * needs its own treatment. Numbers are checked against the field's range before they are taken
 * over.
 */
#include "core/stores/Fields.h"

namespace orvelin {

bool StoredRange::contains(const Value &stored) const
{
    // Not toInt(), which would cut a number beyond an int to the range's end.
    const qint64 number = stored.toInt64();
    return number >= lowest && number <= highest;
}

namespace detail {

Value storedForm(const ChannelChoices &choices)
{
    if (choices.isEmpty())
        return {};
    ValueRecord record;
    // Channel ids become decimal text, so choice 2 for channel 7 is stored as 2 under "7".
    for (auto choice = choices.cbegin(); choice != choices.cend(); ++choice)
        record.insert(QString::number(choice.key()), choice.value());
    return record;
}

void restore(int &field, const Value &stored, const StoredRange &range)
{
    if (range.contains(stored))
        field = stored.toInt();
}

void restore(bool &field, const Value &stored, const StoredRange &)
{
    field = stored.toBool();
}

void restore(QString &field, const Value &stored, const StoredRange &)
{
    field = stored.toString();
}

void restore(ChannelChoices &field, const Value &stored, const StoredRange &range)
{
    // Stored choices replace the field's own and are not merged with them. An entry with a
    // non-numeric key or a number out of range is dropped alone; the others are kept.
    field.clear();
    const ValueRecord record = stored.toRecord();
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry) {
        bool isNumber = false;
        const int channelID = entry.key().toInt(&isNumber);
        if (isNumber && range.contains(entry.value()))
            field.insert(channelID, entry.value().toInt());
    }
}

} // namespace detail
} // namespace orvelin
