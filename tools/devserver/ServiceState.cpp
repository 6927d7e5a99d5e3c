/*
 * Holds the standard accounts and answers the questions that depend on time, accounts and
 * channels. Everything timed goes through now(), so one change of clockOffset moves subscriptions,
 * programmes and the guide day together.
 */
#include "devserver/ServiceState.h"

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QUuid>

#include <algorithm>

namespace orvelin::devserver {

ServiceState::ServiceState()
{
    // The members are already initialised here, so now() works with an offset of 0. End dates are
    // relative to the day of the start.
    const QDate date = now().date();
    const Account standardAccounts[] = {
        {.id = kSubscriber,
         .email = u"viewer@example.com"_s,
         .password = u"viewer1"_s,
         .subscriptionEnd = date.addDays(90),
         .recurringPaymentId = u"R-4F7K2M9Q"_s},
        {.id = kAdministrator,
         .email = u"admin@example.com"_s,
         .password = u"admin1"_s,
         .administrator = true,
         .subscriptionEnd = date.addYears(1)},
        {.id = kExpired,
         .email = u"expired@example.com"_s,
         .password = u"expired1"_s,
         .subscriptionEnd = date.addDays(-10),
         .recurringPaymentId = u"I-OVERDUE1002"_s},
        {.id = kDisabled,
         .email = u"disabled@example.com"_s,
         .password = u"disabled1"_s,
         .state = Account::State::Disabled},
        {.id = kUnconfirmed,
         .email = u"unconfirmed@example.com"_s,
         .password = u"unconfirmed1"_s,
         .state = Account::State::Unconfirmed},
    };
    for (const Account &account : standardAccounts)
        accounts.emplace(account.id, account);
}

QDateTime ServiceState::now() const
{
    return Clock::now().addSecs(clockOffset.count());
}

QDate ServiceState::today() const
{
    // The guide day comes from Recording, as in nowOn(); subscriptions go by the calendar date
    // instead.
    return Recording::at(0, now()).day;
}

// The pointer leads into the vector, so it must not be kept once the line-up is replaced.
const Channel *ServiceState::channel(int id) const
{
    const auto found = std::ranges::find(channels, id, &Channel::id);
    return found != channels.end() ? &*found : nullptr;
}

Account *ServiceState::account(int id)
{
    const auto found = accounts.find(id);
    return found != accounts.end() ? &found->second : nullptr;
}

Account *ServiceState::accountByEmail(const QString &email)
{
    for (auto &[id, account] : accounts) {
        if (account.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

// The last day still counts. An account without an end date has an invalid QDate, which sorts
// before every valid one, so it is not subscribed.
bool ServiceState::isSubscribed(int userId) const
{
    const auto found = accounts.find(userId);
    return found != accounts.end() && found->second.subscriptionEnd >= now().date();
}

bool ServiceState::mayWatch(int userId, const Channel &channel) const
{
    // Comes first, so that an inactive channel stays closed even if it is free.
    if (channel.has(Channel::Inactive))
        return false;
    return channel.has(Channel::Free) || channel.has(Channel::Preview) || isSubscribed(userId);
}

std::optional<Programme> ServiceState::nowOn(int channelId) const
{
    const Channel *found = channel(channelId);
    if (!found)
        return std::nullopt;
    const QDateTime time = now();
    const Recording recording = Recording::at(channelId, time);
    return guide.programmeAt(*found, recording.day, recording.recordedBy(time));
}

QString ServiceState::openSession(int userId)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Indexing the map creates the session with its defaults; only the user is set.
    sessions[id].userId = userId;
    return id;
}

} // namespace orvelin::devserver
