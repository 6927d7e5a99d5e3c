#pragma once

#include "core/ServiceClient.h"
#include "platform/base/LaterPtr.h"
#include "subscription/Coupon.h"

#include <QWidget>

namespace orvelin {

class Button;
class KeyboardField;

/// Where a coupon is entered, checked with the service and withdrawn or applied.
class CouponRow final : public QWidget
{
    Q_OBJECT

public:
    CouponRow(const CoreContext &core, int userID, int captionWidth, QWidget *parent = nullptr);

    const Coupon &coupon() const { return m_coupon; }
    /// What later codes are checked for.
    void setOrder(const PriceRow &order) { m_order = order; }
    /// Forgets the code and the coupon. The answer to a check under way is not heard.
    void resetCoupon();

    KeyboardField *const tiCoupon;
    Button *const btnActivateCpn;

signals:
    /// Also after every reset.
    void discountChanged();
    /// A free subscription has been granted, and the user has read so.
    void applied();
    void failed();

private:
    void checkCoupon();
    void onCouponChecked(const Value &answer);
    void processCoupon();
    void applyCoupon();
    void onCouponApplied(const Value &answer);
    void startOver();
    void showState();

    const CoreContext &m_core;
    int m_userID;
    PriceRow m_order;
    Coupon m_coupon;
    /// Each check has a client of its own, so that an answer can only meet the order it is about.
    LaterPtr<ServiceClient> m_check;
    /// An application counts whatever is chosen meanwhile.
    ServiceClient m_mainDM;
};

} // namespace orvelin
