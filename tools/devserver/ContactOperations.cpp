/*
 * Answers the calls that read and edit an account's contact details, and the fixed lists of
 * countries and states. contactOperations() hands out a table that ties each name to its argument
 * letters and handler. An edit changes the account in the shared state, so the next getUserContact
 * shows it.
 */
#include "devserver/Answers.h"
#include "devserver/Operation.h"

namespace orvelin::devserver {
namespace {

// The order is that of the stored fields and of addEditContact's arguments. Moving a key would put
// values under the wrong names.
constexpr const char *kContactKeys[] = {"FIRST_NAME", "LAST_NAME", "ADDRESS", "CITY",
                                        "STATE",      "ZIP",       "COUNTRY"};

Value getUserContact(ServiceState &state, const ValueList &arguments)
{
    const Account *account = state.account(arguments[0].toInt());
    if (!account)
        return {};
    ValueRecord contact{{"USER_ID", account->id}};
    qsizetype index = 0;
    for (const char *key : kContactKeys)
        contact.insert(key, account->contact.value(index++));
    return contact;
}

Value addEditContact(ServiceState &state, const ValueList &arguments)
{
    Account *account = state.account(arguments[0].toInt());
    if (!account)
        return outcome(0);
    // Without this a second edit would append after the old fields, and the old ones would still
    // be read.
    account->contact.clear();
    // Argument 0 is the account, so argument 1 becomes FIRST_NAME and argument 6 ZIP.
    for (const Value &field : arguments.mid(1))
        account->contact.append(field.toString());
    return outcome(1);
}

Value place(const char *code, const char *name)
{
    return ValueRecord{{"CODE", code}, {"NAME", name}};
}

Value getCountryList(ServiceState &, const ValueList &)
{
    return ValueList{place("IE", "Ireland"), place("LT", "Lithuania"), place("RO", "Romania"),
                     place("GB", "United Kingdom"), place("US", "United States")};
}

Value getStateList(ServiceState &, const ValueList &)
{
    return ValueList{place("CA", "California"), place("IL", "Illinois"), place("NY", "New York")};
}

constexpr Operation kOperations[] = {
    {"getUserContact", "I", getUserContact},
    {"getCountryList", "I", getCountryList},
    {"getStateList", "", getStateList},
    {"addEditContact", "ISSSSSSS", addEditContact},
};

} // namespace

std::span<const Operation> contactOperations()
{
    return kOperations;
}

} // namespace orvelin::devserver
