/*
 * Reads the subscription data step by step and reports each answer by a signal. The constructor
 * ties a handler to each operation; load() sends the first read, and the handlers send the others.
 * Offer and prices are kept between loads, and the price table takes its dimensions from the
 * offer, so the offer has to come first.
 */
#include "subscription/SubscriptionLoader.h"

#include "platform/base/Texts.h"

namespace orvelin {

SubscriptionLoader::SubscriptionLoader(const CoreContext &core, const Customer &customer)
    : m_customer(customer)
    , m_mainDM(core)
{
    m_mainDM.setFaultHandler([this](const NetError &) { emit failed(); });
    m_mainDM.onLoaded(MainDM::OPN_getLastSubInfo, this, &SubscriptionLoader::onLastSubInfo);
    m_mainDM.onLoaded(MainDM::OPN_getAvailableSubs, this, &SubscriptionLoader::onAvailableSubs);
    m_mainDM.onLoaded(MainDM::OPN_getPrices, this, &SubscriptionLoader::onPrices);
    m_mainDM.onLoaded(MainDM::OPN_checkForQivRecurrentPayment, this,
                      &SubscriptionLoader::onRecurrentPayment);
}

void SubscriptionLoader::load(int currencyZone)
{
    m_wantedZone = currencyZone;
    m_mainDM->getLastSubInfo(m_customer.userID);
}

void SubscriptionLoader::onLastSubInfo(const Value &answer)
{
    const bool known = answer.isRecord();
    emit lastSubscriptionLoaded(known ? std::optional(LastSubscription::from(answer))
                                      : std::nullopt);
    if (known || m_customer.isDemo)
        m_mainDM->getAvailableSubs(m_customer.userID, Texts::id(), m_customer.agentID);
    else
        emit finished();
}

void SubscriptionLoader::onAvailableSubs(const Value &answer)
{
    if (answer.isRecord())
        m_availableSubInfo = AvailableSubs::from(answer);
    // An answer that is no record announces the offer of an earlier load again, if there is one,
    // and the chain goes on with it.
    if (m_availableSubInfo)
        emit offerLoaded(*m_availableSubInfo);
    if (!m_availableSubInfo || !m_availableSubInfo->salesOpen) {
        emit finished();
        return;
    }
    // Noted when the request goes out, so the table names the zone it was asked for even if load()
    // has changed the wanted one since.
    m_requestedZone = m_wantedZone;
    m_mainDM->getPrices(m_customer.userID, Texts::id(), m_requestedZone);
}

void SubscriptionLoader::onPrices(const Value &answer)
{
    m_mainDM->checkForQivRecurrentPayment(m_customer.userID);

    m_prices = PriceTable{.rows = {},
                          .subCnt = m_availableSubInfo->subCnt(),
                          .subDurCnt = m_availableSubInfo->subDurCnt(),
                          .currencyZone = m_requestedZone};
    // A single price may come as a bare record; it is wrapped so that both forms take the same
    // loop.
    for (const Value &row : answer.isRecord() ? ValueList{answer} : answer.toList())
        m_prices->rows.append(PriceRow::from(row));
    emit pricesLoaded();
}

void SubscriptionLoader::onRecurrentPayment(const Value &answer)
{
    emit recurringPaymentLoaded(RecurringPayment::from(answer));
    emit finished();
}

} // namespace orvelin
