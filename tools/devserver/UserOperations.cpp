#include "devserver/Answers.h"
#include "devserver/Operation.h"
#include "platform/base/Literals.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orvelin::devserver {
namespace {

constexpr int kFirstOrderType = 301;
constexpr int kPaymentGateway = 2;

struct Package
{
    const char *name;
    const char *notes;
    const char *colour;
    double monthlyPrice;
};

constexpr Package kPackages[] = {
    {"Basic", "<b>15 channels</b> with 7 days of archive", "GREEN", 12.99},
    {"Family", "<b>31 channels</b> with 14 days of archive", "YELLOW", 19.99},
    {"Premium", "<b>Every channel</b>, with films and sport in HD", "RED", 26.99},
};

struct Term
{
    int count; ///< Months, or for the last one weeks.
    int category;
    double monthlyPrices;
};

constexpr Term kTerms[] = {{1, 1, 1.0}, {3, 1, 2.7}, {6, 1, 5.0}, {1, 2, 0.35}};
constexpr double kPlayerFactors[] = {1.0, 1.5, 1.9};
constexpr double kZoneRates[] = {1.0, 0.92, 0.8}; // dollar, euro, pound

struct Coupon
{
    int id;
    const char *code;
    int type; ///< 1 per cent off, 2 an amount off, 3 free until a date, 4 free.
    double discount;
    const char *text;
};

constexpr Coupon kCoupons[] = {
    {71, "WELCOME20", 1, 20, "A fifth off your next order"},
    {72, "FIVEOFF", 2, 5, "Five off your next order"},
    {73, "FREEMONTH", 3, 100, "One month of television, free of charge"},
    {74, "GIFTCARD", 4, 100, "A gift subscription for one month"},
};

bool acceptsToken(const Account &account, const QString &token, const Keys &keys)
{
    if (!account.loginToken.isEmpty())
        return token == account.loginToken;
    // Nothing outlives this process, yet a viewer's remembered login should.
    const QString input = account.email + account.password + u'-' + keys.loginSalt;
    return token.toLatin1()
           == QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).toHex();
}

Value getLoginInfo2(ServiceState &state, const ValueList &arguments)
{
    const Account *account = state.accountByEmail(arguments[0].toString());
    const QString password = arguments[1].toString();
    if (!account)
        return {};
    if (password.isEmpty() ? !acceptsToken(*account, arguments[2].toString(), state.keys)
                           : password != account->password) {
        return {};
    }

    const bool enabled = account->state == Account::State::Enabled;
    if (const auto previous = state.sessions.find(arguments[5].toString());
        previous != state.sessions.end())
        previous->second.ended = true;
    return ValueRecord{
        {"USER_ID", account->id},
        {"E_MAIL", account->email},
        {"IS_ENABLED", int(enabled)},
        {"STTS", int(account->state != Account::State::Disabled)},
        {"CONFIRM_CODE", account->state == Account::State::Unconfirmed ? "C7F31A" : ""},
        {"SESSION_ID", enabled ? state.openSession(account->id) : QString()},
        {"ITEM_QTY", 1},
        {"SUB_EXP_DATE", account->subscriptionEnd.toString(Qt::ISODate)},
        {"HAS_SUBSCRIPTION", int(state.isSubscribed(account->id))},
        {"IS_ADMIN", int(account->administrator)},
        {"IS_TEST_VISIBLE", int(account->administrator)},
        {"IS_IP_MULTISESSION", 0},
        {"CCY_ZONE_ID", 1},
        {"UCODE", account->pin},
        {"PLAYER_MESSAGE", ""},
        {"AD_TIME", 0},
        {"POSTER", ""},
        {"OPP_SHOW_MSG_NDX", 0},
        {"OPP_PROCESSING_ID", 0},
        {"OPP_PIN_CODE", ""},
        {"OPP_MESSAGE", ""},
        {"UA_USER_ID", account->id},
    };
}

Value updateLoginInfo(ServiceState &state, const ValueList &arguments)
{
    Account *account = state.accountByEmail(arguments[0].toString());
    if (!account)
        return {};
    account->loginToken = arguments[1].toString();
    return outcome(1);
}

Value remindPassword(ServiceState &state, const ValueList &arguments)
{
    return state.accountByEmail(arguments[0].toString())
               ? outcome(1)
               : outcome(0, u"No account has this address."_s);
}

Value isEmailValid(ServiceState &, const ValueList &arguments)
{
    static const QRegularExpression address(uR"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"_s);
    const QString email = arguments[0].toString();
    if (!address.match(email).hasMatch())
        return -1;
    return email.endsWith(".invalid"_L1) ? 0 : 1;
}

Value createUser(ServiceState &state, const ValueList &arguments)
{
    if (state.accountByEmail(arguments[0].toString()))
        return outcome(0);
    // No mail leaves this service, so the account needs no confirmation.
    const int id = (state.accounts.empty() ? kSubscriber : state.accounts.rbegin()->first) + 1;
    state.accounts[id] = {
        .id = id, .email = arguments[0].toString(), .password = arguments[1].toString()};
    return outcome(1);
}

/// The arguments are the user, the old secret and the new one.
Account *changeSecret(ServiceState &state, const ValueList &arguments, QString Account::*secret)
{
    Account *account = state.account(arguments[0].toInt());
    if (!account || account->*secret != arguments[1].toString())
        return nullptr;
    account->*secret = arguments[2].toString();
    return account;
}

Value changePassword(ServiceState &state, const ValueList &arguments)
{
    Account *account = changeSecret(state, arguments, &Account::password);
    if (!account)
        return -1;
    account->loginToken.clear();
    return 1;
}

Value changePin(ServiceState &state, const ValueList &arguments)
{
    return changeSecret(state, arguments, &Account::pin) ? 1 : -1;
}

Value checkForQivRecurrentPayment(ServiceState &state, const ValueList &arguments)
{
    const Account *account = state.account(arguments[0].toInt());
    const QString id = account ? account->recurringPaymentId : QString();
    return ValueRecord{{"SUBSCRIPTION_ID", id}, {"GATEWAY_ID", id.isEmpty() ? 0 : kPaymentGateway}};
}

Value cancelQivRecurrentPayment(ServiceState &state, const ValueList &arguments)
{
    Account *account = state.account(arguments[0].toInt());
    if (!account || account->password != arguments[2].toString())
        return outcome(-1, u"The password is wrong."_s);
    if (account->recurringPaymentId.isEmpty()
        || account->recurringPaymentId != arguments[1].toString()
        || arguments[4].toInt() != kPaymentGateway) {
        return outcome(0, u"No such recurring payment is running."_s);
    }
    account->recurringPaymentId.clear();
    return outcome(1);
}

bool hasUsed(const Account &account, int couponId)
{
    return std::ranges::count(account.usedCoupons, couponId) > 0;
}

QDate endAfterFreeMonth(const ServiceState &state, const Account &account)
{
    return std::max(state.now().date(), account.subscriptionEnd).addMonths(1);
}

Value getCoupon(ServiceState &state, const ValueList &arguments)
{
    const Account *account = state.account(arguments[0].toInt());
    const auto coupon =
        std::ranges::find(kCoupons, arguments[1].toString().toUpper(), &Coupon::code);
    if (!account || coupon == std::end(kCoupons))
        return ValueRecord{{"COUPON_ID", 0}, {"NOTES", "This coupon code is not known."}};
    if (hasUsed(*account, coupon->id))
        return ValueRecord{{"COUPON_ID", -1}, {"NOTES", "You have already used this coupon."}};
    return ValueRecord{
        {"COUPON_ID", coupon->id},
        {"NOTES", ""},
        {"DISCOUNT", coupon->discount},
        {"DISCOUNT_TYPE", coupon->type},
        {"EXP_DATE_STR", endAfterFreeMonth(state, *account).toString(Qt::ISODate)},
        {"COUPON_TEXT", coupon->text},
        {"RELATED_ORDER_TYPE", arguments[3]},
    };
}

Value applyCoupon(ServiceState &state, const ValueList &arguments)
{
    constexpr int kFirstFreeType = 3;
    Account *account = state.account(arguments[0].toInt());
    const auto coupon = std::ranges::find(kCoupons, arguments[1].toInt(), &Coupon::id);
    if (!account || coupon == std::end(kCoupons) || coupon->type < kFirstFreeType
        || hasUsed(*account, coupon->id))
        return outcome(0, u"This coupon cannot be applied."_s);
    account->usedCoupons.push_back(coupon->id);
    account->subscriptionEnd = endAfterFreeMonth(state, *account);
    return outcome(1);
}

Value getAvailableSubs(ServiceState &, const ValueList &)
{
    ValueRecord offer{
        {"IS_ACTIVE", 1},
        {"MESSAGE", ""},
        {"BUTTON_TEXT", ""},
        {"BUTTON_LINK", ""},
        {"DESCRIPTION", "Orvelin television"},
        {"SUB_1_M_ACTIVE", 1},
        {"SUB_3_M_ACTIVE", 1},
        {"SUB_6_M_ACTIVE", 1},
        {"SUB_1_W_ACTIVE", 1},
    };
    int number = 0;
    for (const Package &package : kPackages) {
        const QString suffix = QString::number(++number);
        offer.insert("PACKAGE_NAME_"_L1 + suffix, package.name);
        offer.insert("PACKAGE_ENABLED_"_L1 + suffix, 1);
        offer.insert("PACKAGE_NOTES_"_L1 + suffix, package.notes);
        offer.insert("PACKAGE_COLOR_"_L1 + suffix, package.colour);
    }
    return offer;
}

Value getPrices(ServiceState &, const ValueList &arguments)
{
    const size_t zone = arguments[2].toInt();
    const double rate = kZoneRates[zone < std::size(kZoneRates) ? zone : 0];

    // Viewers find a row by its position: the package varies fastest, the player count slowest.
    ValueList rows;
    for (const double players : kPlayerFactors) {
        int orderType = kFirstOrderType;
        for (const Term &term : kTerms) {
            for (const Package &package : kPackages) {
                const double price = package.monthlyPrice * term.monthlyPrices * players * rate;
                rows.append(ValueRecord{
                    {"ORDER_TYPE", orderType++},
                    {"ORDER_CATEGORY", term.category},
                    {"ORDER_CNT", term.count},
                    {"PRICE", (std::round(price) * 100 - 1) / 100},
                    {"LABEL", package.name},
                });
            }
        }
    }
    return rows;
}

Value getLastSubInfo(ServiceState &state, const ValueList &arguments)
{
    constexpr int kOnePlayer = 8;
    const Account *account = state.account(arguments[0].toInt());
    if (!account || !account->subscriptionEnd.isValid())
        return {};
    return ValueRecord{
        {"SUBS_END_DATE", account->subscriptionEnd.toString(Qt::ISODate)},
        {"SUBS_ENDED", int(!state.isSubscribed(account->id))},
        {"SUBSMON", 1},
        {"NOTES", "Family"},
        {"FULL_DESCRIPTION", "Family package, paid monthly, one player"},
        {"ITEM_QTY", kOnePlayer},
        {"ITEM_TYPE", kFirstOrderType + 1},
    };
}

constexpr Operation kOperations[] = {
    {"getLoginInfo2", "SSSSSS", getLoginInfo2},
    {"remindPassword", "SII", remindPassword},
    {"updateLoginInfo", "SS", updateLoginInfo},
    {"isEmailValid", "S", isEmailValid},
    {"createUser", "SSSII", createUser},
    {"payOrvelin", "ISSSSSSSSSNSSSSIIIISIII",
     [](ServiceState &, const ValueList &) -> Value {
         return outcome(0, u"This service takes no payments."_s);
     }},
    {"changePassword", "ISS", changePassword},
    {"changePin", "ISS", changePin},
    {"checkForQivRecurrentPayment", "I", checkForQivRecurrentPayment},
    {"cancelQivRecurrentPayment", "ISSII", cancelQivRecurrentPayment},
    {"updateFbPostInfo", "SSSSSSISIII",
     [](ServiceState &state, const ValueList &) -> Value { return accepted(state.nextId()); }},
    {"getCoupon", "ISIII", getCoupon},
    {"applyCoupon", "IISISI", applyCoupon},
    {"submitUserAnswer", "IS",
     [](ServiceState &, const ValueList &) -> Value { return outcome(1); }},
    {"getAvailableSubs", "III", getAvailableSubs},
    {"getPrices", "III", getPrices},
    {"getLastSubInfo", "I", getLastSubInfo},
};

} // namespace

std::span<const Operation> userOperations()
{
    return kOperations;
}

} // namespace orvelin::devserver
