#pragma once

#include "core/ServiceClient.h"
#include "subscription/Pricing.h"

namespace orvelin {

/// The chain of four reads that fills the subscription tab; each answer sends the next read.
/// A load ends with finished() or failed(). Nothing is retried.
class SubscriptionLoader final : public QObject
{
    Q_OBJECT

public:
    struct Customer
    {
        int userID = -1;
        bool isDemo = false;
        int agentID = -1;
    };

    SubscriptionLoader(const CoreContext &core, const Customer &customer);

    void load(int currencyZone);

    /// The latest that came; an empty answer leaves it as it was.
    const std::optional<AvailableSubs> &availableSubInfo() const { return m_availableSubInfo; }
    const std::optional<PriceTable> &prices() const { return m_prices; }

signals:
    /// Nothing when the account has never had one. Only a demo user's load goes on then.
    void lastSubscriptionLoaded(const std::optional<orvelin::LastSubscription> &subscription);
    /// With sales closed, the load ends after this.
    void offerLoaded(const orvelin::AvailableSubs &offer);
    void pricesLoaded();
    void recurringPaymentLoaded(const std::optional<orvelin::RecurringPayment> &payment);
    void finished();
    void failed();

private:
    void onLastSubInfo(const Value &answer);
    void onAvailableSubs(const Value &answer);
    void onPrices(const Value &answer);
    void onRecurrentPayment(const Value &answer);

    Customer m_customer;
    int m_wantedZone = 0;
    int m_requestedZone = 0;
    std::optional<AvailableSubs> m_availableSubInfo;
    std::optional<PriceTable> m_prices;
    ServiceClient m_mainDM;
};

} // namespace orvelin
