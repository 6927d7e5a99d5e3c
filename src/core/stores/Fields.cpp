#include "core/stores/Fields.h"

namespace orvelin::detail {

Value storedForm(const ChannelChoices &choices)
{
    if (choices.isEmpty())
        return {};
    ValueRecord record;
    for (auto choice = choices.cbegin(); choice != choices.cend(); ++choice)
        record.insert(QString::number(choice.key()), choice.value());
    return record;
}

void restore(int &field, const Value &stored)
{
    field = stored.toInt();
}

void restore(bool &field, const Value &stored)
{
    field = stored.toBool();
}

void restore(QString &field, const Value &stored)
{
    field = stored.toString();
}

void restore(ChannelChoices &field, const Value &stored)
{
    field.clear();
    const ValueRecord record = stored.toRecord();
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry)
        field.insert(entry.key().toInt(), entry.value().toInt());
}

} // namespace orvelin::detail
