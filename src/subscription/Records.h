#pragma once

#include "platform/base/Value.h"
#include "subscription/Money.h"

#include <array>
#include <optional>

// What the user service says about subscriptions. Each from() reads one answer or row.
namespace orvelin {

/// The service keeps a count of players on one address as a quantity that much higher.
inline constexpr int QTY_ON_SAME_IP_OFFSET = 7;

/// The first is a recurring payment, the others are paid once.
enum SubDuration { OneMonth = 1, ThreeMonths, SixMonths, OneWeek };

struct LastSubscription
{
    static LastSubscription from(const Value &answer);

    /// At least 1.
    int playerCount() const;
    /// 1 or 2; nothing for an order type that belongs to neither.
    std::optional<int> package() const;

    QString endDate;
    QString notes;
    QString fullDescription;
    /// The service knows states that are neither.
    bool active = false;
    bool expired = false;
    /// 0 when the record says nothing about what was ordered.
    int itemQty = 0;
    int itemType = 0;
};

struct AvailableSubs
{
    static constexpr int kPackages = 3;
    static constexpr int kDurations = 4;

    struct Package
    {
        /// Empty when the package is not on offer.
        QString name;
        QString notesHtml;
        QString color;
        bool enabled = false;
    };

    static AvailableSubs from(const Value &answer);

    /// The highest numbers on offer, which are the dimensions of the price table.
    int subCnt() const;
    int subDurCnt() const;

    std::array<Package, kPackages> packages;
    std::array<bool, kDurations> durations{};
    bool salesOpen = true;
    QString messageHtml;
    QString buttonText;
    QString buttonLink;
    QString descriptionHtml;
};

struct PriceRow
{
    static PriceRow from(const Value &row);

    int orderType = 301;
    int orderCategory = 1;
    int orderCount = 10;
    Cents price = 19999;
    QString label{};
};

struct RecurringPayment
{
    /// Nothing when none runs.
    static std::optional<RecurringPayment> from(const Value &answer);

    QString subscriptionID;
    int gatewayID = -1;
};

struct CouponTerms
{
    enum Type { PercentOff = 1, AmountOff, FreeUntilDate, Free };

    static CouponTerms from(const Value &answer);

    /// 0 or less when the service has refused the code; `notes` then says why.
    int couponID = 0;
    int discountType = 0;
    double discount = 0;
    QString notes{};
    QString expiry{};
    QString couponText{};
    int relatedOrderType = 0;
};

} // namespace orvelin
