#pragma once

#include "subscription/Records.h"

namespace orvelin {

/// Each is numbered from 1.
struct OfferChoice
{
    int package = 1;
    int duration = OneMonth;
    int players = 1;
};

/// What one choice costs.
struct Quote
{
    /// "$19.99"
    QString priceText() const;
    /// "($9.00 a month per player, save 55%)"; empty when no saving is shown.
    QString savingText() const;
    /// What the payment provider calls the order.
    QString name() const;
    /// The player count as the service wants it.
    int playerQuantity() const;

    OfferChoice choice{};
    PriceRow row{};
    int currencyZone = 0;
    QString packageLabel{};
    /// The row's price less the coupon.
    Cents price = row.price;
    /// For one month and player; nothing where that is not shown.
    std::optional<Cents> monthlyPrice{};
    /// Negative when the choice is dearer than paying month by month.
    std::optional<qint64> savingPercent{};
};

/// The prices of one currency zone. The service sends them as a flat list in which the package
/// varies fastest, then the duration, then the player count.
struct PriceTable
{
    /// Nothing when the table has no row for the choice.
    std::optional<Quote> quote(const OfferChoice &choice, Cents discount = 0) const;

    QList<PriceRow> rows;
    int subCnt = 0;
    int subDurCnt = 0;
    int currencyZone = 0;
};

} // namespace orvelin
