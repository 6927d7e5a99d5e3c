#include "subscription/Coupon.h"

#include <algorithm>

namespace orvelin {
namespace {

/// Nothing when the coupon cannot be used on an order of that price.
std::optional<Cents> discountOf(const CouponTerms &terms, Cents price)
{
    const qint64 hundredths = Money::fromAmount(std::max(terms.discount, 0.0));
    switch (terms.discountType) {
    case CouponTerms::PercentOff: {
        constexpr qint64 kWhole = 100 * 100;
        // It is the price that is rounded, so that a half cent goes the same way as everywhere.
        return price - Money::divide(price * (kWhole - std::min(hundredths, kWhole)), kWhole);
    }
    case CouponTerms::AmountOff:
        return price > hundredths ? std::optional(hundredths) : std::nullopt;
    case CouponTerms::FreeUntilDate:
    case CouponTerms::Free:
        return terms.discount == 100 || price == 0 ? std::optional(price) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void Coupon::beginCheck()
{
    reset();
    m_state = State::Checking;
}

bool Coupon::activateCoupon(const CouponTerms &terms, Cents price)
{
    reset();
    const std::optional<Cents> discount = discountOf(terms, price);
    if (!discount)
        return false;

    m_terms = terms;
    m_discountAmount = *discount;
    m_state = terms.discountType >= CouponTerms::FreeUntilDate ? State::Asking : State::Discounted;
    if (terms.discountType == CouponTerms::Free)
        m_terms.expiry.clear();
    return true;
}

bool Coupon::beginApplying()
{
    if (m_state != State::Asking)
        return false;
    m_state = State::Applying;
    return true;
}

} // namespace orvelin
