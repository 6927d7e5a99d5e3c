#pragma once

#include "platform/net/HttpLoader.h"
#include "subscription/Pricing.h"

#include <QPointer>
#include <QUrl>

namespace orvelin {

struct CoreContext;
class JexPayPalSplashScreen;

/// A payment in the provider's browser window. Whoever learns how it went there calls one of the
/// three outcomes; each takes the wait splash away.
class PayPalCheckout final : public QObject
{
    Q_OBJECT

public:
    struct Order
    {
        Quote quote;
        int userID = -1;
        /// 0 for none.
        int couponID = 0;
    };

    /// Where the checkout pages of the site with that address are.
    static QUrl urlRootOf(const QUrl &site);

    PayPalCheckout(const CoreContext &core, QUrl urlRoot, QString supportEmail);
    ~PayPalCheckout() override;

    /// Does nothing outside a web page.
    void payOverPayPal(const Order &order, bool recurring);

    /// Asks the service whether the money has come.
    void payPalPaymentComplete();
    void payPalPaymentError();
    void payPalPaymentCancel();

signals:
    /// The payment is confirmed, and the user has read so.
    void paid();

private:
    void onStatusLoaded();
    void removeSplash();

    const CoreContext &m_core;
    QUrl m_urlRoot;
    QString m_supportEmail;
    QPointer<JexPayPalSplashScreen> m_ppAlert;
    HttpLoader m_status;
};

} // namespace orvelin
