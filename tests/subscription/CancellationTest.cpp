/*
 * Drives the dialog that stops a recurring payment, from the tab's button to the account held by
 * the service. Each test starts with the dialog already open and its field taking the keys. Boxes,
 * focus and the calls the service received then show what came of a password or a key.
 */
#include "SubTabFixture.h"
#include "subscription/CancelRecurrentSubsciption.h"

namespace orvelin::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

const QString kCancel = u"cancelQivRecurrentPayment"_s;

class Cancellation : public SubTabFixture
{
protected:
    Cancellation()
    {
        Texts::setLocale(u"ru_RU"_s);
        openTab(devserver::kSubscriber);
        pressButton(tab, qtTrId("pay.cancelRecurr"));
    }

    // Looked up anew on each call, so it gives null once the dialog has closed.
    QWidget *dialog() { return popUp<CancelRecurrentSubsciption>(); }

    void send(const QString &password)
    {
        fill(dialog(), {password});
        pressButton(dialog(), qtTrId("cancrecsub.btnCancel"));
    }
};

TEST_F(Cancellation, TheRightPasswordStopsThePaymentAfterAnyFailure)
{
    send(u"wrong"_s);
    EXPECT_EQ(dismissBox(), u"The password is wrong."_s);
    EXPECT_EQ(fieldsOf(dialog()).first()->text(), u"wrong"_s);

    // An empty answer puts its code #9 into the dialog itself and not into a box, hence the wait
    // on the dialog's own texts.
    service.gateway.answerWith(kCancel, {});
    send(u"wrong"_s);
    EXPECT_TRUE(waitFor([this] { return !shown(dialog()).filter(u"#9"_s).isEmpty(); }));
    picture(u"cancel"_s);
    service.gateway.restoreAnswers();

    service.gateway.fail(kCancel);
    send(u"viewer1"_s);
    EXPECT_TRUE(dismissBox().endsWith(u"#8"));
    service.gateway.heal();

    // Blanks around the password do not count: " viewer1 " is accepted as viewer1.
    send(u" viewer1 "_s);
    EXPECT_EQ(dismissBox(), qtTrId("cancrecsub.canceledSuccess"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(service.account().recurringPaymentId, QString());
    EXPECT_THAT(shown(), Not(Contains(qtTrId("pay.cancelRecurr"))));
    EXPECT_EQ(focusedCaption(), u"$ (USD)"_s);
}

TEST_F(Cancellation, TheArrowsGoRoundAndOnlyEscapeCloses)
{
    QWidget *field = fieldsOf(dialog()).first();
    type(u"  "_s);
    press({Key::Right, Key::Right});
    EXPECT_EQ(focusedCaption(), qtTrId("app.btnClose")) << "a blank password cannot be sent";
    press(Key::Down);
    EXPECT_EQ(Focus::current(), field);
    type(u"secret"_s);
    press({Key::Enter, Key::Back, Key::Left, Key::Up});
    EXPECT_EQ(focusedCaption(), qtTrId("cancrecsub.btnCancel"));

    press(Key::Escape);
    EXPECT_EQ(dialog(), nullptr);
    // Keys used inside the dialog must not leak to the window behind it, and Enter in the field
    // must not send the password.
    EXPECT_THAT(keysForPanel, IsEmpty());
    EXPECT_THAT(service.gateway.calls(kCancel), IsEmpty());
}

} // namespace
} // namespace orvelin::test
