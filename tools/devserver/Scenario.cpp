/*
 * Turns a JSON scenario into changes to a running Service. loadScenario() reads the file,
 * applyScenario() parses it and hands each section to its own reader, and each reader checks its
 * values before storing them in the service's state, the gateway or a control command. All readers
 * share one convention: they return nothing on success, or one line that begins with the place of
 * the bad value, and the first such line ends the run. Sections are applied one after another, so
 * those before a rejected one stay in force.
 */
#include "devserver/Scenario.h"

#include "devserver/Control.h"
#include "devserver/Service.h"
#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <set>

namespace orvelin::devserver {
namespace {

// The largest "archiveDays" that a scenario may ask for, itself included.
constexpr int kMostArchiveDays = 60;
/// Far more than a line-up of every channel id with every answer changed.
constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kLargestFile = kMebibyte;
// Local time with the seconds required: "2026-12-31 23:58:00" parses, "2026-12-31 23:58" does not.
constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm:ss"_L1;

/// Where in the document a value stands, such as "channels[3].id".
using Path = QString;

QString at(const Path &path, const QString &problem)
{
    return path + u": "_s + problem;
}

// The document itself has the empty path, so its members get no leading dot: "clock" at the top,
// but "channels[3].id" further down.
Path member(const Path &path, const QString &key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

// Counts from 0 as JSON arrays do, so "channels[3]" is the fourth channel.
Path item(const Path &path, qsizetype index)
{
    return u"%1[%2]"_s.arg(path).arg(index);
}

/// Nothing, or what is wrong.
using Problem = std::optional<QString>;

// Turns a misspelt key into an error instead of a setting that silently does nothing. It does not
// ask for any key to be present; the readers do that for the ones they need.
Problem onlyKeys(const QJsonObject &object, const Path &path, const QStringList &keys)
{
    for (const QString &key : object.keys()) {
        if (!keys.contains(key))
            return at(member(path, key), u"no such setting; there are "_s + keys.join(u", "_s));
    }
    return std::nullopt;
}

Problem wholeNumber(const QJsonValue &value, const Path &path, int least, int most, int &result)
{
    // Anything but a number becomes NaN here and is refused below. 4 and 4.0 both pass as 4, while
    // 4.5 differs from its floor and fails.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || number != std::floor(number) || number < least || number > most)
        return at(path, u"wants a whole number from %1 to %2"_s.arg(least).arg(most));
    // The range check has to come first, because converting a double that does not fit into an int
    // is undefined. On failure `result` keeps its old value, which lets callers pass a field of
    // the live state.
    result = int(number);
    return std::nullopt;
}

Problem text(const QJsonValue &value, const Path &path, QString &result)
{
    // A missing key arrives as an undefined value, which is no string either, so this also makes a
    // text compulsory wherever the caller does not test for the key first.
    if (!value.isString() || value.toString().isEmpty())
        return at(path, u"wants a text"_s);
    result = value.toString();
    return std::nullopt;
}

// Looks a name up in a table of name and value pairs, whose length N the compiler takes from the
// array. The comparison is case-sensitive. The names passed on the way are collected, so that
// after a miss the message lists the whole table in its own order.
template <typename T, std::size_t N>
Problem oneOf(const QJsonValue &value, const Path &path,
              const std::pair<const char *, T> (&names)[N], T &result)
{
    QStringList known;
    for (const auto &[name, meaning] : names) {
        if (value.toString() == QLatin1StringView(name)) {
            result = meaning;
            return std::nullopt;
        }
        known.append(QLatin1StringView(name));
    }
    return at(path, u"wants one of "_s + known.join(u", "_s));
}

// Takes an object whose keys are operations. Each answer reaches the gateway as soon as it is
// read, so those before a rejected key remain.
Problem readAnswers(Service &service, const QJsonValue &json, const Path &path)
{
    if (!json.isObject())
        return at(path, u"wants an object of operations"_s);
    const QJsonObject answers = json.toObject();
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
        const Path place = member(path, answer.key());
        if (!Gateway::knows(answer.key()))
            return at(place, u"no such operation"_s);
        if (answer->isObject()) {
            // An object goes to the gateway as a set of fields to override, while any other value,
            // a list or null included, stands for the whole answer. "{base}" is replaced only in a
            // field that is itself a text, not in texts nested deeper inside a list or record.
            ValueRecord fields = Value::fromJson(*answer).toRecord();
            for (Value &field : fields)
                field = withAddresses(field, service);
            service.gateway.overrideFields(answer.key(), fields);
        } else {
            service.gateway.answerWith(answer.key(),
                                       withAddresses(Value::fromJson(*answer), service));
        }
    }
    return std::nullopt;
}

// The spelling that scenarios use for genres. A new Genre needs a row here before a scenario can
// name it, and a case in showsOf() to get shows of its own.
constexpr std::pair<const char *, Genre> kGenres[] = {
    {"general", Genre::General},       {"news", Genre::News},       {"films", Genre::Films},
    {"series", Genre::Series},         {"sport", Genre::Sport},     {"kids", Genre::Kids},
    {"nature", Genre::Nature},         {"music", Genre::Music},     {"living", Genre::Living},
    {"lithuanian", Genre::Lithuanian}, {"russian", Genre::Russian},
};

// The traits are flags: a channel may list several, and readChannel() joins them with a bitwise
// or.
constexpr std::pair<const char *, Channel::Trait> kTraits[] = {
    {"inactive", Channel::Inactive}, {"hidden", Channel::Hidden},
    {"locked", Channel::Locked},     {"preview", Channel::Preview},
    {"free", Channel::Free},         {"twoLanguages", Channel::TwoLanguages},
    {"captions", Channel::Captions},
};

// Fills in a channel that the caller has just made. Only the id is compulsory; whatever the object
// leaves out keeps the default of Channel, apart from the name, which is made from the id.
Problem readChannel(const QJsonValue &json, const Path &path, Channel &channel)
{
    if (!json.isObject())
        return at(path, u"wants an object with an id"_s);
    const QJsonObject object = json.toObject();
    if (auto problem =
            onlyKeys(object, path,
                     {u"id"_s, u"name"_s, u"genre"_s, u"traits"_s, u"hdPartner"_s, u"sdPartner"_s}))
        return problem;
    if (auto problem =
            wholeNumber(object[u"id"], member(path, u"id"_s), 1, Channel::kMaxId, channel.id))
        return problem;
    // Needs the id read above: channel 7 is called "Channel 7" unless the object has a name.
    channel.name = u"Channel %1"_s.arg(channel.id);
    if (object.contains(u"name")) {
        if (auto problem = text(object[u"name"], member(path, u"name"_s), channel.name))
            return problem;
    }
    if (object.contains(u"genre")) {
        if (auto problem =
                oneOf(object[u"genre"], member(path, u"genre"_s), kGenres, channel.genre))
            return problem;
    }
    // toArray() gives an empty list for a missing or wrong value, so the check that follows is
    // what tells "no traits" from "traits that are no list".
    const QJsonArray traits = object[u"traits"].toArray();
    if (object.contains(u"traits") && !object[u"traits"].isArray())
        return at(member(path, u"traits"_s), u"wants a list"_s);
    for (qsizetype index = 0; index < traits.size(); ++index) {
        Channel::Trait trait{};
        if (auto problem =
                oneOf(traits[index], item(member(path, u"traits"_s), index), kTraits, trait))
            return problem;
        // Naming a trait twice changes nothing.
        channel.traits |= trait;
    }
    // Both partners follow the same rule, so the loop goes over pointers to the two members. Only
    // the range of the id is checked, which allows a channel to name a partner that stands later
    // in the list.
    for (const auto &[key, partner] :
         {std::pair{u"hdPartner"_s, &Channel::hdPartner}, {u"sdPartner"_s, &Channel::sdPartner}}) {
        if (object.contains(key)) {
            if (auto problem = wholeNumber(object[key], member(path, key), 1, Channel::kMaxId,
                                           channel.*partner))
                return problem;
        }
    }
    return std::nullopt;
}

/// A list of channels, or how many active and inactive ones to number from 1.
Problem readChannels(ServiceState &state, const QJsonValue &json, const Path &path)
{
    // The new line-up is built aside and moved into the state at the end, so a problem in any
    // entry leaves the channels as they were.
    std::vector<Channel> channels;
    if (json.isObject()) {
        const QJsonObject counts = json.toObject();
        if (auto problem = onlyKeys(counts, path, {u"active"_s, u"inactive"_s}))
            return problem;
        int active = 0;
        int inactive = 0;
        // A count that is left out means 0, whereas one that is present but no number is still
        // refused.
        if (auto problem =
                wholeNumber(counts[u"active"].isUndefined() ? QJsonValue(0) : counts[u"active"],
                            member(path, u"active"_s), 0, Channel::kMaxId, active))
            return problem;
        // What `active` leaves of kMaxId is the limit here, so the two together never number a
        // channel beyond the highest id.
        if (auto problem =
                wholeNumber(counts[u"inactive"].isUndefined() ? QJsonValue(0) : counts[u"inactive"],
                            member(path, u"inactive"_s), 0, Channel::kMaxId - active, inactive))
            return problem;
        // With 3 active and 2 inactive channels this makes ids 1 to 5, and the loop marks 4 and 5
        // as inactive.
        channels = numberedLineUp(active + inactive);
        for (Channel &channel : channels) {
            if (channel.id > active)
                channel.traits |= Channel::Inactive;
        }
    } else if (json.isArray()) {
        const QJsonArray list = json.toArray();
        std::set<int> ids;
        for (qsizetype index = 0; index < list.size(); ++index) {
            Channel channel;
            if (auto problem = readChannel(list[index], item(path, index), channel))
                return problem;
            // insert() reports false for an id that is already in the set. The path names the
            // later of the two channels.
            if (!ids.insert(channel.id).second)
                return at(item(path, index), u"another channel has the id %1"_s.arg(channel.id));
            channels.push_back(channel);
        }
    } else {
        return at(path, u"wants a list of channels, or the numbers of active and inactive ones"_s);
    }
    // Replaces the whole line-up; nothing of the previous one is merged in.
    state.channels = std::move(channels);
    return std::nullopt;
}

/// Moves the service's clock, and the accounts' subscriptions with it.
Problem readClock(ServiceState &state, const QJsonValue &json, const Path &path)
{
    const QJsonObject clock = json.toObject();
    // Exactly one key is allowed. With both there would be two answers to what time it is, and the
    // size check refuses that as well as an unknown key beside a good one.
    if (!json.isObject() || clock.size() != 1
        || !(clock.contains(u"offset") || clock.contains(u"at")))
        return at(path, u"wants either an \"offset\" in seconds or the time to start \"at\""_s);

    // Has to be taken before the offset changes, since now() depends on it and the difference is
    // needed below.
    const QDate before = state.now().date();
    if (clock.contains(u"offset")) {
        // Counts every year as a leap year, so ten calendar years always fit. The product is
        // 316,224,000, well inside an int.
        constexpr int kTenYears = 10 * 366 * 24 * 3600;
        int offset = 0;
        if (auto problem = wholeNumber(clock[u"offset"], member(path, u"offset"_s), -kTenYears,
                                       kTenYears, offset))
            return problem;
        state.clockOffset = std::chrono::seconds(offset);
    } else {
        // A value that is no text reads as an empty one, which does not parse and is refused as an
        // invalid time.
        const QDateTime start = QDateTime::fromString(clock[u"at"].toString(), kTimeFormat);
        if (!start.isValid())
            return at(member(path, u"at"_s),
                      u"wants a local time such as \"2026-12-31 23:58:00\""_s);
        // Measured from Clock, not from state.now(), because now() adds the offset to Clock. If
        // Clock says 23:57:00 and "at" says 23:58:00, the offset is 60 seconds, and the service's
        // time runs on from there.
        state.clockOffset = std::chrono::seconds(Clock::now().secsTo(start));
    }
    // Moves subscriptions by calendar days so that each keeps the days it had left. One that ends
    // on 30 May, seen from 1 March, has 90 days; moving the clock 31 days to 1 April moves its end
    // to 30 June, again 90 days away. Two minutes across midnight count as one day.
    const qint64 days = before.daysTo(state.now().date());
    for (auto &[id, account] : state.accounts) {
        if (account.subscriptionEnd.isValid())
            account.subscriptionEnd = account.subscriptionEnd.addDays(days);
    }
    return std::nullopt;
}

constexpr std::pair<const char *, Account::State> kAccountStates[] = {
    {"enabled", Account::State::Enabled},
    {"unconfirmed", Account::State::Unconfirmed},
    {"disabled", Account::State::Disabled},
};

/// Adds an account, or changes the given fields of the one with the same address.
Problem readAccount(ServiceState &state, const QJsonValue &json, const Path &path)
{
    // All changes are made to a copy, which is stored in the last step, so a rejected field leaves
    // the account untouched.
    const QJsonObject object = json.toObject();
    if (!json.isObject())
        return at(path, u"wants an object with an email and a password"_s);
    if (auto problem = onlyKeys(object, path,
                                {u"email"_s, u"password"_s, u"pin"_s, u"state"_s,
                                 u"administrator"_s, u"subscriptionDays"_s, u"recurringPayment"_s}))
        return problem;

    QString email;
    if (auto problem = text(object[u"email"], member(path, u"email"_s), email))
        return problem;
    const Account *known = state.accountByEmail(email);
    Account account = known ? *known : Account{.email = email};
    // A new account must have a password, while a known one keeps its password unless another is
    // given.
    if (!known || object.contains(u"password")) {
        if (auto problem = text(object[u"password"], member(path, u"password"_s), account.password))
            return problem;
    }
    if (object.contains(u"pin")) {
        if (auto problem = text(object[u"pin"], member(path, u"pin"_s), account.pin))
            return problem;
        // The PIN is a text of digits and not a JSON number, so leading zeros as in "0042"
        // survive.
        if (!std::ranges::all_of(account.pin, [](QChar c) { return c.isDigit(); }))
            return at(member(path, u"pin"_s), u"wants digits"_s);
    }
    if (object.contains(u"state")) {
        if (auto problem =
                oneOf(object[u"state"], member(path, u"state"_s), kAccountStates, account.state))
            return problem;
    }
    if (object.contains(u"administrator")) {
        if (!object[u"administrator"].isBool())
            return at(member(path, u"administrator"_s), u"wants true or false"_s);
        account.administrator = object[u"administrator"].toBool();
    }
    if (object.contains(u"subscriptionDays")) {
        // The limit holds in both directions; a negative number gives a subscription that has
        // already run out.
        constexpr int kLongest = 10 * 366;
        int days = 0;
        if (auto problem =
                wholeNumber(object[u"subscriptionDays"], member(path, u"subscriptionDays"_s),
                            -kLongest, kLongest, days))
            return problem;
        // Counts from the service's clock, which is why "clock" is applied before "accounts". 0
        // ends the subscription today, which isSubscribed() still accepts; -1 makes it expired.
        account.subscriptionEnd = state.now().date().addDays(days);
    }
    if (object.contains(u"recurringPayment")) {
        if (auto problem = text(object[u"recurringPayment"], member(path, u"recurringPayment"_s),
                                account.recurringPaymentId))
            return problem;
    }

    // The map is sorted by id, so its last key is the highest and one more is free. An empty map
    // starts from kSubscriber.
    if (!known)
        account.id = state.accounts.empty() ? kSubscriber : state.accounts.rbegin()->first + 1;
    state.accounts[account.id] = account;
    return std::nullopt;
}

// Adds to the accounts that exist or changes them; those not named stay. Entries take effect in
// turn, so a second entry with the same address changes what the first one made.
Problem readAccounts(ServiceState &state, const QJsonValue &json, const Path &path)
{
    if (!json.isArray())
        return at(path, u"wants a list of accounts"_s);
    const QJsonArray accounts = json.toArray();
    for (qsizetype index = 0; index < accounts.size(); ++index) {
        if (auto problem = readAccount(state, accounts[index], item(path, index)))
            return problem;
    }
    return std::nullopt;
}

// Runs the commands in list order on one Control and stops at the first that is not done, whose
// own message becomes the problem. The effects of the commands before it remain.
Problem readCommands(Service &service, const QJsonValue &json, const Path &path)
{
    if (!json.isArray())
        return at(path, u"wants a list of commands"_s);
    const QJsonArray commands = json.toArray();
    Control control(service);
    for (qsizetype index = 0; index < commands.size(); ++index) {
        if (!commands[index].isString())
            return at(item(path, index), u"wants a command, such as \"close-after main 4\""_s);
        const Control::Outcome outcome = control.run(commands[index].toString());
        if (!outcome.done)
            return at(item(path, index), outcome.message);
    }
    return std::nullopt;
}

QString whereInText(const QByteArray &json, qsizetype offset)
{
    const QByteArray before = json.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return u"line %1, column %2"_s.arg(line).arg(column);
}

} // namespace

std::optional<QString> applyScenario(Service &service, const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return at(whereInText(json, error.offset), error.errorString());
    if (!document.isObject())
        return u"a scenario is one JSON object"_s;

    const QJsonObject scenario = document.object();
    // In this order, so that accounts and commands see the clock and channels in force.
    const QStringList keys{u"clock"_s,    u"channels"_s, u"archiveDays"_s,
                           u"accounts"_s, u"answers"_s,  u"commands"_s};
    // Comes before any section is applied, so a misspelt section name leaves the service
    // unchanged.
    if (auto problem = onlyKeys(scenario, {}, keys))
        return problem;
    if (scenario.contains(u"clock")) {
        if (auto problem = readClock(service.state, scenario[u"clock"], u"clock"_s))
            return problem;
    }
    if (scenario.contains(u"channels")) {
        if (auto problem = readChannels(service.state, scenario[u"channels"], u"channels"_s))
            return problem;
    }
    // Written straight into the state, which wholeNumber() touches only when the value is good.
    if (scenario.contains(u"archiveDays")) {
        if (auto problem = wholeNumber(scenario[u"archiveDays"], u"archiveDays"_s, 0,
                                       kMostArchiveDays, service.state.archiveDays))
            return problem;
    }
    if (scenario.contains(u"accounts")) {
        if (auto problem = readAccounts(service.state, scenario[u"accounts"], u"accounts"_s))
            return problem;
    }
    if (scenario.contains(u"answers")) {
        if (auto problem = readAnswers(service, scenario[u"answers"], u"answers"_s))
            return problem;
    }
    // Last, so that the commands act on the service as all the other sections have left it.
    if (scenario.contains(u"commands")) {
        if (auto problem = readCommands(service, scenario[u"commands"], u"commands"_s))
            return problem;
    }
    return std::nullopt;
}

std::optional<QString> loadScenario(Service &service, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Read no further than that, also from a device that never ends.
    const QByteArray json = file.read(kLargestFile + 1);
    // The one byte read beyond the limit tells a file of exactly 1 MiB, which is accepted, from a
    // larger one.
    if (json.size() > kLargestFile)
        return u"larger than %1 MiB; a scenario is a small file"_s.arg(kLargestFile / kMebibyte);
    // Checked before parsing, or a failed read would be reported as broken JSON.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return applyScenario(service, json);
}

Value withAddresses(const Value &value, const Service &service)
{
    // Numbers, lists and records come back as they are; the replacement does not descend into
    // them.
    if (!value.isText())
        return value;
    return value.toString().replace("{base}"_L1, service.gateway.baseUrl().toString());
}

} // namespace orvelin::devserver
