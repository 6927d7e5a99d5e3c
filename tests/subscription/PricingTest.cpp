/*
 * Checks the arithmetic behind the tab without any window: finding a row in the price table,
 * wording the price, saving and order name, and judging a coupon. Amounts are in cents, and the
 * expected texts depend on the locale set at the start of a test. Savings are measured against the
 * base row, the table's first, which is one player for one month.
 */
#include "subscription/Pricing.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "subscription/Coupon.h"
#include "support/base/Printers.h"

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

/// One package, whose rows all cost `price` but for the base row.
PriceTable tableOf(double base, double price, int category = 1)
{
    // Twelve rows are one package times four durations times three player counts.
    PriceTable table{
        .rows = QList<PriceRow>(12, {.orderCategory = category, .price = Money::fromAmount(price)}),
        .subCnt = 1,
        .subDurCnt = 4};
    table.rows[0].price = Money::fromAmount(base);
    return table;
}

TEST(Pricing, FindsARowByPackageThenDurationThenPlayers)
{
    // Eighteen rows are three packages, three durations and two player counts, with the package
    // changing fastest. Package 2 for six months and two players is 1 + 2 * 3 + 1 * 9 = 16. Three
    // players would begin at row 18, one past the end, so there is no quote.
    PriceTable table{.rows = {}, .subCnt = 3, .subDurCnt = 3};
    for (int i = 0; i < 18; ++i)
        table.rows.append({.orderType = i});
    EXPECT_EQ(table.quote({2, SixMonths, 2})->row.orderType, 16);
    EXPECT_FALSE(table.quote({1, OneMonth, 3}));
}

TEST(Pricing, ShowsTheMonthlyPriceAndTheSaving)
{
    Texts::setLocale(u"en_US"_s);
    const struct
    {
        PriceTable table;
        OfferChoice choice;
        Cents discount;
        // For 53.97 over three months and two players, 53.97 / 6 gives $9.00, and against 6 *
        // 19.99 = 119.94 the saving is 55%. A dearer row shows a negative saving: 61.50 against 60
        // is -2.5%, rounded to -3%. Category 2 rows and weeks stay silent until a discount
        // applies, and a base of zero leaves nothing to compare with.
        const char *text;
    } cases[] = {
        {tableOf(19.99, 0), {1, OneMonth, 1}, 0, ""},
        {tableOf(19.99, 0), {1, OneMonth, 1}, 500, "(save 25%)"},
        {tableOf(19.99, 29.99), {1, OneMonth, 2}, 0, "($15.00 a month per player, save 25%)"},
        {tableOf(19.99, 53.97), {1, ThreeMonths, 1}, 0, "($17.99 a month, save 10%)"},
        {tableOf(19.99, 53.97), {1, ThreeMonths, 2}, 0, "($9.00 a month per player, save 55%)"},
        {tableOf(10, 61.5), {1, SixMonths, 1}, 0, "($10.25 a month, save -3%)"},
        {tableOf(19.99, 53.97, 2), {1, ThreeMonths, 1}, 0, ""},
        {tableOf(19.99, 54, 2), {1, ThreeMonths, 1}, 900, "($15.00 a month, save 25%)"},
        {tableOf(19.99, 8), {1, OneWeek, 2}, 0, ""},
        {tableOf(19.99, 8), {1, OneWeek, 2}, 200, "(save 25%)"},
        {tableOf(0, 53.97), {1, ThreeMonths, 1}, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.table.quote(c.choice, c.discount)->savingText(), QString::fromUtf8(c.text));
    // As a double 1.005 lies just under its decimal value, so plain rounding of the hundredfold
    // would give $1.00.
    EXPECT_EQ(tableOf(1.005, 0).quote({})->priceText(), u"$1.01"_s);
}

TEST(Pricing, NamesAnOrderWithTheWordPackageBehindItsLabel)
{
    Texts::setLocale(u"en_US"_s);
    const auto name = [](const char *label, OfferChoice choice) {
        return Quote{.choice = choice, .packageLabel = QString::fromUtf8(label)}.name();
    };
    EXPECT_EQ(name("Gold", {}), u"Recurring payment - GOLD package every month"_s);
    // The label's own "Package" is not repeated, and players are named only when there is more
    // than one.
    EXPECT_EQ(name("Gold Package", {1, SixMonths, 3}),
              u"One-time payment - GOLD package for 6 months [3 players]"_s);
    Texts::setLocale(u"lt_LT"_s);
    EXPECT_EQ(name("Auksinis", {1, OneWeek, 1}),
              u"Vienkartinis mokėjimas - AUKSINIS paketas 1 sav."_s);
}

TEST(Pricing, JudgesACouponByItsType)
{
    using enum Coupon::State;
    // Type 1 is a percentage: half of 1999 leaves 1000, and 150 leaves 0, not less. Type 2 is an
    // amount, refused once it reaches the whole price. Types 3 and 4 ask first at 100, type 3 is
    // refused below that, and type 5 is refused even at 100.
    const struct
    {
        int type;
        double discount;
        Coupon::State state;
        Cents left;
    } cases[] = {
        {1, 50, Discounted, 1000}, {1, 100, Discounted, 0}, {1, 150, Discounted, 0},
        {2, 19.98, Discounted, 1}, {2, 19.99, Idle, 1999},  {3, 50, Idle, 1999},
        {3, 99.99, Idle, 1999},    {3, 100, Asking, 0},     {4, 100, Asking, 0},
        {5, 100, Idle, 1999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.discount);
        Coupon coupon;
        coupon.beginCheck();
        coupon.activateCoupon({.couponID = 7, .discountType = c.type, .discount = c.discount},
                              1999);
        EXPECT_EQ(coupon.state(), c.state);
        EXPECT_EQ(1999 - coupon.discountAmount(), c.left);
    }
}

} // namespace
} // namespace orvelin::test
