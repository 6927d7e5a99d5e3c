/*
 * Drives the account forms through keys, buttons and direct fills, then compares what they show
 * with what the test service was asked. FieldChecks is tested on its own first; each Forms test
 * then opens one dialog. The gateway answers normally, with a scripted value, with a failure or
 * with silence, and restoreAnswers() or heal() lifts such a setting, so the order of steps within
 * a test matters.
 */
#include "account/AgreementView.h"
#include "account/ChangePassword.h"
#include "account/ChangePinCode.h"
#include "account/Register.h"
#include "account/Reminder.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Style.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using devserver::kSubscriber;
using testing::ElementsAre;

/// Whether the field's top edge is drawn in the error colour, as a field with an error tip is.
bool drawsErrorFrame(QLineEdit *field)
{
    // Samples the middle of the top pixel row, away from the corners. The differences of the three
    // channels are added up: a total of 23 still passes as the error colour, 24 does not.
    const QImage image = field->grab().toImage();
    const QColor edge = image.pixelColor(image.width() / 2, 0);
    const QColor error = Style::global().color("errorColor");
    return std::abs(edge.red() - error.red()) + std::abs(edge.green() - error.green())
               + std::abs(edge.blue() - error.blue())
           < 24;
}

TEST(FieldChecks, EachKindOfBadAddressHasItsText)
{
    // The first row shows that blanks at the ends, a plus sign in the name and a non-ASCII domain
    // are accepted. Of the bracketed domains, one fails because 256 exceeds the 255 allowed for a
    // part, the other because it has two parts instead of four.
    const std::pair<const char *, const char *> cases[] = {
        {" Jonas.P+tv@paštas.example.lt ", ""},
        {"a@[192.0.2.1]", ""},
        {" ", "register.requiredError"},
        {"a.lt", "register.missingAtSignError"},
        {"a@b@c.lt", "register.tooManyAtSignsError"},
        {"@b.lt", "register.missingUsernameError"},
        {"a b@c.lt", "register.invalidCharError"},
        {"a@b,c.lt", "register.invalidCharError"},
        {"a@lt", "register.missingPrdInDomain"},
        {"a@b..lt", "register.invalidPrdsInDomain"},
        {"a@b.lt.", "register.invalidDomainError"},
        {"a@-b.lt", "register.invalidDomainError"},
        {"a@[192.0.2.256]", "register.invalidIPDomainError"},
        {"a@[10.1]", "register.invalidIPDomainError"},
    };
    for (const auto &[address, key] : cases) {
        EXPECT_EQ(FieldChecks::emailError(QString::fromUtf8(address)),
                  *key ? qtTrId(key) : QString())
            << address;
    }
}

TEST(FieldChecks, BlanksDoNotHelpAPasswordReachItsMinimum)
{
    // Together the rows fix the range at 6 to 20 characters, both ends included. A blank in front
    // does not count: " 12345" is six characters long but five without the blank, so it is too
    // short.
    const std::pair<QString, const char *> cases[] = {
        {u"123456"_s, ""},
        {QString(20, u'x'), ""},
        {u"      "_s, "register.tooShortError"},
        {u" 12345"_s, "register.tooShortError"},
        {QString(21, u'x'), "register.tooLongError"},
    };
    for (const auto &[password, key] : cases) {
        EXPECT_EQ(FieldChecks::lengthError(password, FieldChecks::kPasswordLength),
                  *key ? qtTrId(key) : QString());
    }
}

class Forms : public CoreTest
{
protected:
    bool shows(const AccountForm *form, const QString &message)
    {
        return waitFor([&] { return form->message() == message && !core().busy.splash(); });
    }
};

TEST_F(Forms, RegistrationChecksInOrderAndThenCreatesTheAccount)
{
    playerSettings().agentCode = u"code"_s;
    const auto *form = open(new Register(core(), playerSettings()));
    QStringList events;
    QObject::connect(form, &Register::closed, [&] { events.append(u"closed"_s); });
    QObject::connect(form, &Register::regSuccess, [&] { events.append(u"success"_s); });

    // All three texts are bad, yet the box about the terms comes first, so the agreement is
    // checked before the fields.
    fill(form, {u"new"_s, u"12345"_s, u"x"_s});
    pressButton(form, u"Register"_s);
    EXPECT_EQ(dismissBox(), qtTrId("register.agreeToTerms"));
    pressButton(form, qtTrId("register.agree"));

    // fill() leaves alone the fields it gets no text for, so each row mends the fault before it.
    // The second still has the password 12345, one character short; the third sets 123456 against
    // the repeat x; in the fourth the passwords match without their blanks, and the address is
    // refused instead.
    const std::pair<QStringList, const char *> refusals[] = {
        {{u"new"_s}, "register.missingAtSignError"},
        {{u"new@example.invalid"_s}, "register.tooShortError"},
        {{u"new@example.invalid"_s, u"123456 "_s}, "register.password.notMatch"},
        {{u"new@example.invalid"_s, u"123456 "_s, u" 123456"_s}, "register.email.doesNotExist"},
    };
    QLineEdit *repeat = fieldsOf(form)[2];
    const QString repeatStyle = Style::name(repeat);
    for (const auto &[texts, key] : refusals) {
        fill(form, texts);
        pressButton(form, u"Register"_s);
        EXPECT_TRUE(shows(form, qtTrId(key))) << key;
        // The string_view makes this a comparison of characters; two const char pointers would
        // compare addresses.
        if (key == std::string_view("register.password.notMatch")) {
            EXPECT_EQ(repeat->toolTip(), form->message());
            EXPECT_TRUE(drawsErrorFrame(repeat));
            EXPECT_EQ(Style::name(repeat), repeatStyle);
        }
    }
    EXPECT_EQ(fieldsOf(form)[0]->toolTip(), form->message());
    EXPECT_EQ(repeat->toolTip(), QString());
    EXPECT_FALSE(drawsErrorFrame(repeat));
    EXPECT_EQ(Style::name(repeat), repeatStyle);

    fill(form, {u"viewer@example.com"_s});
    press(Key::Enter);
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("register.email.alreadyExist")));

    fill(form, {u"New@Example.com"_s});
    press(Key::Enter);
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_THAT(events, ElementsAre(u"closed"_s, u"success"_s));
    // The numbers count calls: isEmailValid was asked about the .invalid address, the taken one
    // and the new one, createUser about the last two. The new address is checked as typed but
    // registered in lower case, and the password loses its blank.
    EXPECT_EQ(service.waitForCall(u"isEmailValid"_s, 3), ValueList{"New@Example.com"});
    EXPECT_EQ(service.waitForCall(u"createUser"_s, 2),
              (ValueList{"new@example.com", "123456", "code", 20, 1}));
}

TEST_F(Forms, TheArrowsLeadThroughTheWholeAgreement)
{
    const auto *form = open(new Register(core(), playerSettings()));
    const auto *agreement = form->findChild<AgreementView *>();
    press(Key::Down, 3);
    EXPECT_EQ(Focus::current(), agreement);
    press(Key::Up);
    EXPECT_EQ(Focus::current(), fieldsOf(form)[2]);

    int presses = 0;
    // The caption is empty while the focus is in the agreement. The limit of 500 ends the loop if
    // the focus never gets out, and more than 20 presses show that the keys move through the text
    // instead of skipping it.
    for (; focusedCaption().isEmpty() && presses < 500; ++presses)
        press(Key::Down);
    EXPECT_GT(presses, 20);
    EXPECT_EQ(focusedCaption(), qtTrId("register.agree"));

    press(Key::Back);
    EXPECT_TRUE(popUp<Register>());
    press({Key::Up, Key::Back});
    EXPECT_FALSE(popUp<Register>());
}

TEST_F(Forms, APageShowsTheSitesOwnAgreement)
{
    service.gateway.publish(u"/agreement.html"_s, "<b>Terms</b>");
    restart({.page = u"https://tv.example/"_s});
    const auto *agreement =
        open(new Register(core(), playerSettings()))->findChild<AgreementView *>();
    EXPECT_TRUE(waitFor([&] { return agreement->toPlainText() == "Terms"_L1; }));
}

TEST_F(Forms, TheReminderShowsTheServicesRefusalAndClosesOnSuccess)
{
    const auto *form = open(new Reminder(core(), playerSettings()));
    press(Key::Down);
    EXPECT_EQ(focusedCaption(), u"Close"_s);

    // An answer that is no record says nothing.
    service.gateway.answerWith(u"remindPassword"_s, 1);
    fill(form, {u" Viewer@example.com"_s});
    press({Key::Left, Key::Enter});
    // The absence of a box proves something only after the call was made and the splash has gone;
    // checked at once, it would pass before the answer came.
    service.waitForCall(u"remindPassword"_s);
    EXPECT_TRUE(waitFor([&] { return !core().busy.splash(); }));
    EXPECT_EQ(popUp<AlertDialog>(), nullptr);

    service.gateway.answerWith(u"remindPassword"_s, ValueRecord{{u"ID"_s, 0}, {u"MSG"_s, "Who?"}});
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), u"Who?"_s);

    service.gateway.restoreAnswers();
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), qtTrId("rempass.sent"));
    EXPECT_TRUE(stage.popUps().all().isEmpty());
    EXPECT_EQ(service.waitForCall(u"remindPassword"_s), (ValueList{"Viewer@example.com", 20, 1}));
}

TEST_F(Forms, APasswordChangeSurvivesEveryKindOfFailure)
{
    const auto *form = open(new ChangePassword(core(), kSubscriber, playerSettings()));
    fill(form, {u"wrong"_s, u" better1"_s, u"better1 "_s});
    press({Key::Up, Key::Enter});
    EXPECT_TRUE(shows(form, qtTrId("changepass.wrongOldPassword")));

    // A null answer is reported in the form itself, while the failed call further down brings up a
    // box. Neither empties the fields: correcting the old password is enough for the last Enter to
    // succeed.
    service.gateway.answerWith(u"changePassword"_s, nullptr);
    press(Key::Enter);
    EXPECT_TRUE(
        shows(form, "Connection error #3\n\n"_L1 + qtTrId("app.letUsKnow") + u' ' + kSupportEmail));
    service.gateway.restoreAnswers();

    service.gateway.fail(u"changePassword"_s);
    fill(form, {u"viewer1"_s});
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), u"Connection error #88"_s);
    service.gateway.heal();

    press(Key::Enter);
    EXPECT_EQ(dismissBox(), qtTrId("changepass.changeSuccess"));
    EXPECT_TRUE(stage.popUps().all().isEmpty());
    EXPECT_EQ(service.account().password, u"better1"_s);
}

TEST_F(Forms, APasswordChangeStylesOnlyTheNewPassword)
{
    const auto *form = open(new ChangePassword(core(), kSubscriber, playerSettings()));
    const auto fields = fieldsOf(form);
    const QString oldStyle = Style::name(fields[0]);
    const QString repeatStyle = Style::name(fields[2]);
    // The old password is wrong here as well, but the mismatch is found first. Once the new ones
    // agree, the error moves to the first field and the third loses its frame.
    fill(form, {u"wrong"_s, u"better1"_s, u"better2"_s});
    pressButton(form, qtTrId("changepass.btnChange"));
    EXPECT_TRUE(shows(form, qtTrId("changepass.newPassDoNotMach")));
    EXPECT_EQ(fields[2]->toolTip(), form->message());
    EXPECT_TRUE(drawsErrorFrame(fields[2]));
    EXPECT_EQ(Style::name(fields[1]), u"validTextInputStyle"_s);

    fill(form, {u"wrong"_s, u"better1"_s, u"better1"_s});
    pressButton(form, qtTrId("changepass.btnChange"));
    EXPECT_TRUE(shows(form, qtTrId("changepass.wrongOldPassword")));
    EXPECT_EQ(fields[0]->toolTip(), form->message());
    EXPECT_TRUE(drawsErrorFrame(fields[0]));
    EXPECT_EQ(fields[2]->toolTip(), QString());
    EXPECT_FALSE(drawsErrorFrame(fields[2]));
    EXPECT_EQ(Style::name(fields[0]), oldStyle);
    EXPECT_EQ(Style::name(fields[2]), repeatStyle);
}

TEST_F(Forms, KeysNeitherRepeatACallNorStrandTheSplash)
{
    service.gateway.fail(u"changePassword"_s, devserver::Gateway::Failure::Silence);
    fill(open(new ChangePassword(core(), kSubscriber, playerSettings())),
         {u"viewer1"_s, u"better1"_s, u"better1"_s});
    press({Key::Up, Key::Enter, Key::Enter});
    service.waitForCall(u"changePassword"_s);
    press(Key::Back);
    // The gateway stays silent, so the test clock is moved on 16 seconds to let the call run out.
    // By then neither the form nor an error box may be left.
    clock.advance(16s);
    EXPECT_TRUE(stage.popUps().all().isEmpty());
    EXPECT_EQ(service.gateway.calls().size(), 1);
}

TEST_F(Forms, APinHasFourDigitsAndIsHandedOnOnceTheServiceHasIt)
{
    const auto *form = open(new ChangePinCode(core(), kSubscriber, playerSettings()));
    const SignalLog changed(form, &ChangePinCode::pinChanged);
    type(u"24a689"_s);
    press({Key::Down, Key::Left, Key::Enter});
    typeOnScreen(u"135"_s);
    pressOnScreen(KeyboardLayout::Close);
    press({Key::Down, Key::Right});
    type(u"1357"_s);
    press({Key::Down, Key::Enter});
    EXPECT_EQ(form->message(), qtTrId("changepin.pinLengthError"));

    // fill() starts at the first field, so the old PIN is passed back as it stands. The new one
    // was 135, a digit short; the repeat already holds 1357.
    fill(form, {fieldsOf(form)[0]->text(), u"1357"_s});
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), qtTrId("changepin.changeSuccess"));
    EXPECT_THAT(changed.entries(), ElementsAre(u"1357"_s));
    EXPECT_EQ(service.account().pin, u"1357"_s);
}

} // namespace
} // namespace orvelin::test
