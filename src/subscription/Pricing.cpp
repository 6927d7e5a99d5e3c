/*
 * Turns a choice of package, duration and players into a price with its saving and texts.
 * PriceTable::quote finds the row in the flat list, takes off the coupon and works out the
 * comparison. The Quote it returns carries all it needs to word itself for the screen and for the
 * payment order, without going back to the table.
 */
#include "subscription/Pricing.h"

#include "core/GlobalConsts.h"
#include "core/funcs/Wording.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"

namespace orvelin {
namespace {

constexpr Cents kFallbackBasePrice = 1999;
/// Orders of this category and above are special offers, which are not compared with the rest.
constexpr int kFirstSpecialCategory = 2;

int monthsOf(int duration)
{
    // A week would yield 1 as well, but quote() and durationName() deal with OneWeek before they
    // ask.
    return duration == ThreeMonths ? 3 : duration == SixMonths ? 6 : 1;
}

QString durationName(int duration)
{
    const QString prefix = Texts::id() == GlobalConsts::LANGUAGE_EN ? u"for "_s : QString();
    switch (duration) {
    case OneMonth:
        return qtTrId("pay.recurrent.name");
    case OneWeek:
        return prefix + "1 "_L1 + qtTrId("pay.week.4");
    default:
        return prefix + QString::number(monthsOf(duration)) + u' ' + qtTrId("pay.month.6");
    }
}

} // namespace

QString Quote::priceText() const
{
    return Money::format(price, GlobalFuncs::getCurrencySymbol(currencyZone));
}

QString Quote::savingText() const
{
    if (!savingPercent)
        return {};
    QString perMonth;
    if (monthlyPrice) {
        perMonth = Money::format(*monthlyPrice, GlobalFuncs::getCurrencySymbol(currencyZone)) + u' '
                   + (choice.players > 1 ? qtTrId("pay.aMonthPerPlayer") : qtTrId("pay.aMonth"))
                   + ", "_L1;
    }
    return u"(%1%2 %3%)"_s.arg(perMonth, qtTrId("pay.save"), QString::number(*savingPercent));
}

QString Quote::name() const
{
    QString name = (choice.duration == OneMonth ? qtTrId("pay.recurrent") : qtTrId("pay.oneTime"))
                   + " - "_L1 + packageLabel.toUpper();

    // Wherever the label has the word "package", it ends up behind the label.
    const QString word = qtTrId("pay.package");
    // With "package" as the word, the label "Gold package" arrives as "GOLD PACKAGE", loses the
    // word here and gets it back below as "GOLD package".
    if (const qsizetype at = name.indexOf(word.toUpper()); at >= 0)
        name.remove(at, word.size());
    name = name.trimmed();
    if (!name.contains(word, Qt::CaseInsensitive))
        name += u' ' + word;

    name += u' ' + durationName(choice.duration);
    if (choice.players > 1) {
        name += " ["_L1 + (choice.players == 2 ? qtTrId("pay.sameIPNo2") : qtTrId("pay.sameIPNo3"))
                + u']';
    }
    return name;
}

int Quote::playerQuantity() const
{
    // One player is sent as 1 + 7 = 8, while 2 and 3 go out unchanged.
    // LastSubscription::playerCount() turns 8 back into 1.
    return choice.players == 1 ? 1 + QTY_ON_SAME_IP_OFFSET : choice.players;
}

std::optional<Quote> PriceTable::quote(const OfferChoice &choice, Cents discount) const
{
    // With subCnt 3 and subDurCnt 4, package 2 for six months and 2 players is row 1 + 3 * 2 + 12
    // * 1 = 19. The range check sees just the sum, so package and duration have to lie within
    // their dimensions.
    const int index = (choice.package - 1) + subCnt * (choice.duration - 1)
                      + subCnt * subDurCnt * (choice.players - 1);
    if (index < 0 || index >= rows.size())
        return std::nullopt;

    const PriceRow &row = rows[index];
    // The list starts with the rows for one month and one player, so this is the package's basic
    // price.
    const PriceRow base = rows.value(choice.package - 1, {.price = kFallbackBasePrice});
    Quote quote{.choice = choice,
                .row = row,
                .currencyZone = currencyZone,
                .packageLabel = base.label,
                .price = row.price - discount};

    // A week is no number of months, so it is compared with its own price alone.
    const bool week = choice.duration == OneWeek;
    const int playerMonths = week ? 1 : monthsOf(choice.duration) * choice.players;
    const Cents reference = week ? row.price : base.price * playerMonths;
    const bool inBulk = playerMonths > 1 && row.orderCategory < kFirstSpecialCategory;
    // At a basic price of 2000 cents, three months for 2 players are compared with 2000 * 6 =
    // 12000; a price of 9000 saves 25 percent and comes to 1500 a month per player. A special
    // offer gets a saving only through a discount, and a reference of 0 is kept out of the
    // division.
    if ((inBulk || discount > 0) && reference > 0) {
        quote.savingPercent = Money::divide((reference - quote.price) * 100, reference);
        if (playerMonths > 1)
            quote.monthlyPrice = Money::divide(quote.price, playerMonths);
    }
    return quote;
}

} // namespace orvelin
