/*
 * Converts the user service's answers into plain records, one from() for each kind. Only the one
 * for RecurringPayment can return nothing; the others always fill a record and leave its meaning
 * to the caller. LastSubscription and AvailableSubs also derive numbers from what they hold: the
 * player count and package of the last order, and the dimensions of the price table.
 */
#include "subscription/Records.h"

#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin {
namespace {

/// The order types of packages 1 and 2.
constexpr int pckgA[] = {301, 304, 307};
constexpr int pckgB[] = {104, 201, 203, 205, 207, 209, 211, 302, 305, 308};

/// In the order of SubDuration.
constexpr QLatin1StringView kDurationFlags[] = {"SUB_1_M_ACTIVE"_L1, "SUB_3_M_ACTIVE"_L1,
                                                "SUB_6_M_ACTIVE"_L1, "SUB_1_W_ACTIVE"_L1};

} // namespace

LastSubscription LastSubscription::from(const Value &answer)
{
    // Compared with 0 and 1 separately, since a value such as 2 has to leave both flags false.
    const Value ended = answer[u"SUBS_ENDED"_s];
    return {.endDate = answer[u"SUBS_END_DATE"_s].toString(),
            .notes = answer[u"NOTES"_s].toString(),
            .fullDescription = answer[u"FULL_DESCRIPTION"_s].toString(),
            .active = ended.looselyEquals(0),
            .expired = ended.looselyEquals(1),
            .itemQty = answer[u"ITEM_QTY"_s].toInt(),
            .itemType = answer[u"ITEM_TYPE"_s].toInt()};
}

// Quantity 8 is 1 player and 9 is 2. A quantity up to 7 is taken as the count itself, and 0 or
// less gives 1.
int LastSubscription::playerCount() const
{
    return itemQty > QTY_ON_SAME_IP_OFFSET ? itemQty - QTY_ON_SAME_IP_OFFSET : std::max(itemQty, 1);
}

// Type 304 gives 1 and 305 gives 2. 303 is in neither list, and OfferSelector::startFrom then
// falls back to highestPackage().
std::optional<int> LastSubscription::package() const
{
    if (std::ranges::count(pckgA, itemType) > 0)
        return 1;
    if (std::ranges::count(pckgB, itemType) > 0)
        return 2;
    return std::nullopt;
}

AvailableSubs AvailableSubs::from(const Value &answer)
{
    AvailableSubs offer;
    for (int i = 0; i < kPackages; ++i) {
        const auto field = [&](QLatin1StringView key) {
            // The service numbers its fields from 1, so PACKAGE_NAME_1 fills packages[0].
            return answer[key + QString::number(i + 1)];
        };
        offer.packages[i] = {.name = field("PACKAGE_NAME_"_L1).toString(),
                             .notesHtml = field("PACKAGE_NOTES_"_L1).toString(),
                             .color = field("PACKAGE_COLOR_"_L1).toString(),
                             .enabled = field("PACKAGE_ENABLED_"_L1).looselyEquals(1)};
    }
    for (int i = 0; i < kDurations; ++i)
        offer.durations[i] = answer[kDurationFlags[i]].looselyEquals(1);
    // Sales are closed by a 0 alone, whereas a duration is on offer by a 1 alone.
    offer.salesOpen = !answer[u"IS_ACTIVE"_s].looselyEquals(0);
    offer.messageHtml = answer[u"MESSAGE"_s].toString();
    offer.buttonText = answer[u"BUTTON_TEXT"_s].toString();
    offer.buttonLink = answer[u"BUTTON_LINK"_s].toString();
    offer.descriptionHtml = answer[u"DESCRIPTION"_s].toString();
    return offer;
}

// Counts up to the last named package, gaps included: with 1 and 3 named and 2 empty the result is
// 3, not 2. Row positions in the price table depend on that.
int AvailableSubs::subCnt() const
{
    int count = kPackages;
    while (count > 0 && packages[count - 1].name.isEmpty())
        --count;
    return count;
}

// With the week alone on offer the result is 4, because its flag stands last.
int AvailableSubs::subDurCnt() const
{
    int count = kDurations;
    while (count > 0 && !durations[count - 1])
        --count;
    return count;
}

PriceRow PriceRow::from(const Value &row)
{
    return {.orderType = row[u"ORDER_TYPE"_s].toInt(),
            .orderCategory = row[u"ORDER_CATEGORY"_s].toInt(),
            .orderCount = row[u"ORDER_CNT"_s].toInt(),
            .price = Money::fromAmount(row[u"PRICE"_s].toNumber()),
            .label = row[u"LABEL"_s].toString()};
}

std::optional<RecurringPayment> RecurringPayment::from(const Value &answer)
{
    const QString id = answer[u"SUBSCRIPTION_ID"_s].toString();
    // The test ignores blanks around the ID, but the ID itself is kept as it came.
    if (id.trimmed().isEmpty())
        return std::nullopt;
    return RecurringPayment{id, answer[u"GATEWAY_ID"_s].toInt()};
}

CouponTerms CouponTerms::from(const Value &answer)
{
    // A refused code is no error here, so the caller has to look at couponID before using the
    // discount. The type stays a bare number that is not checked against Type.
    return {.couponID = answer[u"COUPON_ID"_s].toInt(),
            .discountType = answer[u"DISCOUNT_TYPE"_s].toInt(),
            .discount = answer[u"DISCOUNT"_s].toNumber(),
            .notes = answer[u"NOTES"_s].toString(),
            .expiry = answer[u"EXP_DATE_STR"_s].toString(),
            .couponText = answer[u"COUPON_TEXT"_s].toString(),
            .relatedOrderType = answer[u"RELATED_ORDER_TYPE"_s].toInt()};
}

} // namespace orvelin
