/*
 * Follows a PayPal payment from the tab to its outcome. payOverPayPal() opens an address through
 * the desktop and puts up a splash window; the tests then call the checkout's own handlers in
 * place of the provider's page. An error, a cancellation or a timeout takes the splash away and
 * shows a box, while a completed payment counts only after the service's status document has been
 * read.
 */
#include "SubTabFixture.h"
#include "subscription/JexPayPalSplashScreen.h"

namespace orvelin::test {
namespace {

using Checkout = SubTabFixture;

TEST_F(Checkout, OpensTheProvidersWindowWithTheOrderOnlyInAPage)
{
    openTab();
    tab->payOverPayPal(true);
    EXPECT_THAT(desktop.opened, testing::IsEmpty());
    // The tab was built on core(), so it is closed before the application is restarted below.
    closeTab();

    restart({.agent = GlobalConsts::AGENT_QIV, .page = u"https://tv.example/"_s});
    // The label holds +, & and =, which have a meaning in a query. They must arrive encoded, as
    // %2B, %26 and %3D, or the label would add a second couponID beside the real one, which is 0.
    service.gateway.overrideFields(u"getPrices"_s, {{"PRICE", 20}, {"LABEL", "A+ &couponID=9"}});
    openTab();
    choose(u"3 months"_s);
    tab->payOverPayPal(false);
    picture(u"checkout"_s);
    // Stops the test here on a mismatch, because last() must not be called on an empty list.
    ASSERT_EQ(desktop.opened.size(), 2);
    const QUrl request = desktop.opened.last();
    EXPECT_EQ(request.toString(QUrl::RemoveQuery),
              u"https://%1/ppFlash/setPPFlash.php"_s.arg(service.gateway.baseUrl().authority()));
    EXPECT_EQ(request.query(QUrl::FullyEncoded),
              u"itemID=305&itemDescription=One-time%20payment%20-%20A%2B%20%26COUPONID%3D9%20"
              "package%20for%203%20months%20for%20the%20Orvelin%20player%20%28with%20a%20discount"
              "%29&itemPrice=20&userID=1002&playerCount=8&couponID=0&ccyName=USD"_s);

    tab->checkout().payPalPaymentError();
    EXPECT_EQ(popUp<JexPayPalSplashScreen>(), nullptr);
    EXPECT_TRUE(dismissBox().startsWith(u"PayPal error: #12\n"));

    // True asks for the recurring payment, which has an address of its own; false above gave the
    // one-time one.
    tab->payOverPayPal(true);
    EXPECT_EQ(desktop.opened.last().path(), u"/ppFlash/setPPFlashAuto.php"_s);
    press(Key::Enter);
    EXPECT_EQ(popUp<JexPayPalSplashScreen>(), nullptr);
}

TEST_F(Checkout, ACancelledOrTimedOutPaymentOnlyTakesTheSplashAway)
{
    restart({.agent = GlobalConsts::AGENT_QIV, .page = u"https://tv.example/"_s});
    openTab();
    tab->payOverPayPal(false);
    ASSERT_TRUE(popUp<JexPayPalSplashScreen>());
    tab->checkout().payPalPaymentCancel();
    EXPECT_FALSE(popUp<JexPayPalSplashScreen>());
    EXPECT_EQ(dismissBox(), qtTrId("pay.stoped"));

    // The cancellation closed the first splash, so a second payment is begun to have one that can
    // time out.
    tab->payOverPayPal(false);
    popUp<JexPayPalSplashScreen>()->timeOut();
    EXPECT_FALSE(popUp<JexPayPalSplashScreen>());
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError") + ". " + qtTrId("app.tryAgainLater"));
    EXPECT_EQ(payments, 0);
}

TEST_F(Checkout, APaymentCountsOnlyWhenTheServiceConfirmsIt)
{
    // A checkout without a tab, so its paid signal is counted by a connection made here.
    PayPalCheckout checkout(core(), service.gateway.baseUrl(), kSupportEmail);
    QObject::connect(&checkout, &PayPalCheckout::paid, [this] { ++payments; });
    checkout.payPalPaymentComplete();
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("pay.failure3")));

    // The expected payments add up over the cases, since the counter is not reset between them. In
    // the first document the status element's own type, FAILURE, outweighs the SUCCESS beside it;
    // the other two give the type as an attribute and as a child element.
    const struct
    {
        const char *document;
        const char *message;
        int payments;
    } cases[] = {
        {"<r><status type='FAILURE'/><type>SUCCESS</type></r>", "pay.failure1", 0},
        {"<status type='SUCCESS'/>", "pay.success", 1},
        {"<r><status><id>4</id><type>SUCCESS</type></status></r>", "pay.success", 2},
    };
    for (const auto &c : cases) {
        service.gateway.publish(u"/ppFlash/getPPFlashStatus.php"_s, c.document);
        checkout.payPalPaymentComplete();
        EXPECT_TRUE(dismissBox().startsWith(qtTrId(c.message))) << c.document;
        EXPECT_EQ(payments, c.payments);
    }
}

} // namespace
} // namespace orvelin::test
