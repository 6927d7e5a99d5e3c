#pragma once

#include "subscription/Records.h"

namespace orvelin {

/// The way of one coupon from its code to its effect on an order.
class Coupon final
{
public:
    enum class State {
        Idle,
        Checking,   ///< The service has been asked about the code.
        Discounted, ///< It lowers the price.
        Asking,     ///< It covers the whole price, and the user has yet to confirm it.
        Applying,   ///< The service has been asked to grant the subscription.
    };

    State state() const { return m_state; }
    bool isAccepted() const { return m_state != State::Idle && m_state != State::Checking; }
    /// Empty, with an id of 0, until a coupon is accepted.
    const CouponTerms &terms() const { return m_terms; }
    /// Between 0 and the price.
    Cents discountAmount() const { return m_discountAmount; }

    void beginCheck();
    /// Ends the check with terms that the service has found. False, and idle again, if they do not
    /// fit an order of that price.
    bool activateCoupon(const CouponTerms &terms, Cents price);
    /// False unless the user is being asked.
    bool beginApplying();
    void reset() { *this = {}; }

private:
    State m_state = State::Idle;
    CouponTerms m_terms;
    Cents m_discountAmount = 0;
};

} // namespace orvelin
