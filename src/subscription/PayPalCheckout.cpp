/*
 * Runs a payment in a browser window opened through the host page. payOverPayPal puts up a modal
 * splash, opens the named window and sends it to the checkout page with the order in the query.
 * Each of the three outcome methods removes the splash; payPalPaymentComplete also loads the
 * status page, and paid is emitted only when that answer says SUCCESS and the user has closed the
 * message.
 */
#include "subscription/PayPalCheckout.h"

#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PopUpUtils.h"
#include "core/funcs/Wording.h"
#include "platform/base/Literals.h"
#include "platform/host/ScriptBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "subscription/JexPayPalSplashScreen.h"

#include <QXmlStreamReader>

namespace orvelin {
namespace {

// Both calls in payOverPayPal use this name, so the checkout page loads into the window that has
// just been opened.
constexpr auto kWindow = "payPalWindow"_L1;
constexpr auto kWindowFeatures = "height=600,width=1000,toolbar=no,scrollbars=yes"_L1;
constexpr auto kOneTimePage = "ppFlash/setPPFlash.php"_L1;
constexpr auto kRecurringPage = "ppFlash/setPPFlashAuto.php"_L1;
constexpr auto kStatusPage = "ppFlash/getPPFlashStatus.php"_L1;

QString queryOf(const PayPalCheckout::Order &order)
{
    const Quote &quote = order.quote;
    QString description = quote.name() + u' ' + qtTrId("pay.forFlashPlayer");
    if (quote.savingPercent || order.couponID > 0)
        description += u' ' + qtTrId("pay.subDiscount");

    const std::pair<QLatin1StringView, QString> fields[] = {
        {"itemID"_L1, QString::number(quote.row.orderType)},
        {"itemDescription"_L1, description},
        {"itemPrice"_L1, Money::toNumberText(quote.price)},
        {"userID"_L1, QString::number(order.userID)},
        {"playerCount"_L1, QString::number(quote.playerQuantity())},
        {"couponID"_L1, QString::number(order.couponID)},
        {"ccyName"_L1, GlobalFuncs::getCurrencyName(quote.currencyZone)},
    };
    // QUrlQuery would leave a "+" as it is, which the pages read as a blank.
    QStringList pairs;
    for (const auto &[key, value] : fields)
        pairs.append(key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return pairs.join(u'&');
}

/// The "type" of the "status" element, be it an attribute or a child.
QString statusType(const QByteArray &document)
{
    // The attribute wins if a "status" has both forms. Broken XML ends the loop through atEnd(),
    // and the empty result then counts as no success.
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != "status"_L1)
            continue;
        if (xml.attributes().hasAttribute("type"_L1))
            return xml.attributes().value("type"_L1).toString();
        // Skipping each other child whole keeps the search to direct children, so a "type" nested
        // deeper is not taken.
        for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
            if (xml.name() == "type"_L1)
                return xml.readElementText().trimmed();
        }
    }
    return {};
}

} // namespace

// Keeps the host and port alone and sets https whatever the site uses: a site on port 8080 with a
// path and query gives the same host on 8080 with the path "/". A site without a port yields -1,
// which setPort takes as none.
QUrl PayPalCheckout::urlRootOf(const QUrl &site)
{
    QUrl root(u"https:/"_s);
    root.setHost(site.host());
    root.setPort(site.port());
    return root;
}

// Keeps only a reference to core, which has to outlive this object.
PayPalCheckout::PayPalCheckout(const CoreContext &core, QUrl urlRoot, QString supportEmail)
    : m_core(core)
    , m_urlRoot(std::move(urlRoot))
    , m_supportEmail(std::move(supportEmail))
{
    connect(&m_status, &HttpLoader::completed, this, &PayPalCheckout::onStatusLoaded);
    connect(&m_status, &HttpLoader::failed, this, [](const NetError &error) {
        AlertDialog::showError(qtTrId("pay.failure3") + error.message);
    });
}

PayPalCheckout::~PayPalCheckout()
{
    // The QPointer is null once the splash has been deleted elsewhere, so it is not deleted twice.
    if (m_ppAlert)
        m_ppAlert->deleteLater();
}

void PayPalCheckout::payOverPayPal(const Order &order, bool recurring)
{
    ScriptBridge *page = m_core.host.scriptBridge();
    if (!page)
        return;

    // A second payment would otherwise overwrite m_ppAlert and lose hold of the first splash.
    removeSplash();
    m_ppAlert = m_core.stage.popUps().create<JexPayPalSplashScreen>(Modality::Modal);
    m_ppAlert->positionScreenToCenter();
    Focus::set(m_ppAlert->btnCancel);

    // openAddress is given the window's name but no features, so the size and bars have to be set
    // by this call first.
    page->call(u"window.open"_s, {m_core.host.configuration().links.paymentSite.toString(), kWindow,
                                  kWindowFeatures});
    QUrl request = m_urlRoot.resolved(QUrl(recurring ? kRecurringPage : kOneTimePage));
    request.setQuery(queryOf(order));
    m_core.host.openAddress(request.toString(QUrl::FullyEncoded), kWindow);
}

void PayPalCheckout::payPalPaymentComplete()
{
    removeSplash();
    m_status.load(m_urlRoot.resolved(QUrl(kStatusPage)));
}

void PayPalCheckout::payPalPaymentError()
{
    removeSplash();
    AlertDialog::showError(u"PayPal %1: #12\n%2:\n%3\n"_s.arg(
        qtTrId("pay.error"), qtTrId("app.letUsKnow"), m_supportEmail));
}

void PayPalCheckout::payPalPaymentCancel()
{
    removeSplash();
    AlertDialog::showInfo(qtTrId("pay.stoped"));
}

void PayPalCheckout::onStatusLoaded()
{
    if (statusType(m_status.data()) == "SUCCESS"_L1) {
        connect(AlertDialog::showInfo(qtTrId("pay.success")), &AlertDialog::closed, this,
                &PayPalCheckout::paid);
    } else {
        AlertDialog::showError(qtTrId("pay.failure1") + m_status.text());
    }
}

void PayPalCheckout::removeSplash()
{
    PopUpUtils::removePopUp(m_ppAlert);
}

} // namespace orvelin
