/*
 * Takes coupon codes from the field to the price shown. A code is first checked by the service; a
 * discount then changes the price at once, while a free subscription asks a question before a
 * second call applies it. The answers come later than the key press, so the tests wait for the
 * price text or for the recorded call before they go on.
 */
#include "SubTabFixture.h"
#include "controls/KeyboardField.h"
#include "platform/ui/Button.h"

namespace orvelin::test {
namespace {

using testing::IsEmpty;

const QString kCheck = u"getCoupon"_s;
const QString kApply = u"applyCoupon"_s;

class Coupons : public SubTabFixture
{
protected:
    Coupons() { openTab(); }

    bool waitForPrice(const QString &text)
    {
        return waitFor([&] { return price() == text; });
    }
};

TEST_F(Coupons, ACodeHasSixToTwentyCharactersAndStaysInItsField)
{
    Focus::set(couponRow().tiCoupon->input);
    // Blanks count towards the length: " mnmn" has five characters and is too short, and one more
    // blank makes six. The service still gets the code without them.
    type(u" mnmn"_s);
    EXPECT_FALSE(couponRow().btnActivateCpn->isEnabled());
    type(u" "_s);
    EXPECT_TRUE(couponRow().btnActivateCpn->isEnabled());
    // Six characters are there already, so 20 more would make 26; the field stops at 20.
    type(QString(20, u' '));
    EXPECT_EQ(couponRow().tiCoupon->text().size(), 20);
    EXPECT_THAT(keysForPanel, IsEmpty());

    press({Key::Right, Key::Enter});
    EXPECT_EQ(service.waitForCall(kCheck), (ValueList{user.userID, "mnmn", 1, 302, 1}));
    EXPECT_EQ(dismissBox(), u"This coupon code is not known."_s);
    EXPECT_EQ(Focus::current(), couponRow().tiCoupon->input);
    EXPECT_EQ(couponRow().tiCoupon->text(), QString());
}

TEST_F(Coupons, ADiscountLastsUntilItIsWithdrawnOrTheChoiceChanges)
{
    Focus::set(couponRow().tiCoupon->input);
    press(Key::Enter);
    typeOnScreen(u"welcome20"_s);
    pressOnScreen(KeyboardLayout::Execute);
    press({Key::Right, Key::Enter});
    // 20% of $19.99 is $4.00, which leaves $15.99.
    EXPECT_TRUE(waitForPrice(u"$15.99 (save 20%)"_s));
    EXPECT_FALSE(couponRow().tiCoupon->input->isEnabled());
    picture(u"coupon"_s);
    // The focus leaves the button and returns to it; Enter then withdraws the discount.
    press({Key::Down, Key::Up, Key::Enter});
    EXPECT_EQ(price(), u"$19.99"_s);

    submitCoupon(u"FIVEOFF"_s);
    EXPECT_TRUE(waitForPrice(u"$14.99 (save 25%)"_s));
    // Another duration is another order, so the $5 off is gone: $53.99 is the full price of three
    // months.
    choose(u"3 months"_s);
    EXPECT_EQ(price(), u"$53.99 ($18.00 a month, save 10%)"_s);
    EXPECT_TRUE(couponRow().tiCoupon->input->isEnabled());
}

TEST_F(Coupons, AFreeSubscriptionIsAppliedAfterAQuestion)
{
    submitCoupon(u"FREEMONTH"_s);
    ASSERT_TRUE(waitForPrice(u"$0.00 (save 100%)"_s));
    picture(u"question"_s);
    press(Key::Escape);
    EXPECT_EQ(price(), u"$19.99"_s);

    // Count is both the number of the apply call awaited and the payments expected so far, because
    // openTab() does not reset payments. It goes up in the last check of the loop.
    for (int count = 1; const QString &code : {u"FREEMONTH"_s, u"GIFTCARD"_s}) {
        openTab();
        submitCoupon(code);
        EXPECT_TRUE(dismissBox().endsWith(u"\n\nActivate?"));
        const QString expiry = service.waitForCall(kApply, count)[2].toString();
        EXPECT_EQ(expiry.isEmpty(), code == u"GIFTCARD");
        EXPECT_EQ(dismissBox(), qtTrId("pay.coupon.success"));
        EXPECT_EQ(payments, count++);
    }
    EXPECT_TRUE(service.state.isSubscribed(user.userID));
}

TEST_F(Coupons, EveryFailureLeavesTheFullPriceAndAnEmptyField)
{
    const auto expectRefusal = [this](const QString &text) {
        EXPECT_THAT(dismissBox().toStdString(), testing::HasSubstr(text.toStdString()));
        EXPECT_EQ(price(), u"$19.99"_s);
        EXPECT_EQ(couponRow().tiCoupon->text(), QString());
        EXPECT_EQ(payments, 0);
    };
    service.gateway.answerWith(kApply, ValueRecord{{"ID", 0}, {"MSG", "Too late."}});
    submitCoupon(u"GIFTCARD"_s);
    // Answers the question; the refusal comes in the box after it.
    dismissBox();
    expectRefusal(qtTrId("pay.coupon.error") + "\n\nToo late."_L1);

    // At a discount of 50 the code that was free above is refused, not sold at half price.
    service.gateway.overrideFields(kCheck, {{"DISCOUNT", 50}});
    submitCoupon(u"FREEMONTH"_s);
    expectRefusal(qtTrId("pay.failedCouponTerms"));

    service.gateway.fail(kCheck);
    submitCoupon(u"GIFTCARD"_s);
    expectRefusal(u"#11"_s);
}

TEST_F(Coupons, AnAnswerAboutAnotherOrderIsDropped)
{
    service.gateway.delay(kCheck, 1s);
    submitCoupon(u"FREEMONTH"_s);
    // The first check must have reached the service before the choice changes, or there would be
    // no outdated answer to drop.
    service.waitForCall(kCheck);
    choose(u"6 months"_s);
    service.gateway.delay(kCheck, 2s);
    submitCoupon(u"FIVEOFF"_s);
    service.waitForCall(kCheck, 2);
    // Both answers are due by now. Had the first been heeded, its question would stand in a box;
    // only the $5 off the $99.99 for six months may show.
    clock.advance(2s);
    EXPECT_TRUE(waitForPrice(u"$94.99 ($15.83 a month, save 21%)"_s));
    EXPECT_EQ(boxText(), QString());
}

} // namespace
} // namespace orvelin::test
