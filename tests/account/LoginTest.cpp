/*
 * Runs the login window against the test service and checks the messages shown, the calls the
 * service received and what stays in the store. The fixture keeps the window and the user it
 * yields: submit() fills the fields and presses the button, loggedIn() waits for loginSuccess.
 * restart() gives a test another agent or a page address and therefore comes before openLogin().
 * Nothing here resets the user, so a test can wait for one login only.
 */
#include "account/Login.h"

#include "account/RememberedLogin.h"
#include "account/Reminder.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/base/Files.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"

#include <QCryptographicHash>
#include <QDir>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using testing::ElementsAre;

const QString kPage = u"https://tv.example/"_s;

class LoginWindow : public CoreTest
{
protected:
    /// Like the main controller, removes the window inside loginSuccess().
    void openLogin()
    {
        login = open(new Login(core(), playerSettings()));
        // The user is copied out first, while the window that holds it is sure to exist. The
        // QPointer turns null once the window is deleted.
        QObject::connect(login, &Login::loginSuccess, [this] {
            user = login->userInfo();
            PopUpUtils::removePopUp(login);
        });
    }

    void submit(const QString &email = u"viewer@example.com"_s,
                const QString &password = u"viewer1"_s)
    {
        fill(login, {email, password});
        pressButton(login, u"Log in"_s);
    }

    bool loggedIn()
    {
        return waitFor([this] { return user.has_value(); });
    }

    QStringList captions() const
    {
        // Check boxes are left out as checkable. The list is sorted because findChildren() follows
        // the object tree, not the place on the screen, so expected lists must be in alphabetical
        // order.
        QStringList texts;
        for (const QAbstractButton *button : login->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && !button->isCheckable() && !button->text().isEmpty())
                texts.append(button->text());
        }
        texts.sort();
        return texts;
    }

    RememberedLogin remembered() const { return RememberedLogin(core()); }

    QPointer<Login> login;
    std::optional<UserInfoVO> user;
};

TEST_F(LoginWindow, ArrowsAndEnterAloneLogInAndLeaveATokenButNoPassword)
{
    core().miscSettings.userCookie = u"device"_s;
    openLogin();
    press({Key::Right, Key::Enter});
    typeOnScreen(u"viewer@example.com"_s);
    pressOnScreen(KeyboardLayout::Execute);
    typeOnScreen(u"viewer1"_s);
    pressOnScreen(KeyboardLayout::Execute);
    ASSERT_TRUE(loggedIn());
    EXPECT_TRUE(user->isSubscribed());
    EXPECT_EQ(service.waitForCall(u"getLoginInfo2"_s)[3], Value("device"));

    // The token is the hex SHA-256 of address, password, a hyphen and the service's salt, run
    // together. It is computed here apart from the login code, so a change of that recipe fails
    // the test.
    const QString salted = "viewer@example.comviewer1-"_L1 + service.configuration().keys.loginSalt;
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(service.waitForCall(u"updateLoginInfo"_s), (ValueList{"viewer@example.com", token}));
    // The whole record is compared, so an extra entry would fail as well. The loop after it looks
    // for the plain password in each file directly in the data directory.
    EXPECT_EQ(host().store(u"l6k4a41we80kh354fe28sd"_s).load(),
              (ValueRecord{{u"_7d11gwcjhav"_s, "viewer@example.com"},
                           {u"_3j841qzd27"_s, token},
                           {u"_aQtfiL01fu"_s, user->sessionUID()}}));
    for (const QFileInfo &file : QDir(dataDir.path()).entryInfoList(QDir::Files))
        EXPECT_FALSE(readFile(file.filePath()).contains("viewer1")) << file.fileName();
}

TEST_F(LoginWindow, EachFailureGivesItsMessageAndAllowsAnotherTry)
{
    openLogin();
    submit(u"viewer@example.com"_s, u"wrong"_s);
    EXPECT_EQ(dismissBox(), qtTrId("login.failed"));
    // The password is selected, all five letters of "wrong", so that typing replaces it; for a
    // disabled account the focus goes to the address instead.
    EXPECT_EQ(Focus::current(), fieldsOf(login)[1]);
    EXPECT_EQ(fieldsOf(login)[1]->selectionLength(), 5);

    submit(u"disabled@example.com"_s, u"disabled1"_s);
    EXPECT_EQ(dismissBox(), QString(qtTrId("settings.deactivated") + u' ' + kSupportEmail));
    EXPECT_EQ(Focus::current(), fieldsOf(login)[0]);

    service.gateway.refuse();
    submit();
    EXPECT_EQ(dismissBox(), u"Connection error #1"_s);
    EXPECT_EQ(boxText(), QString());
    service.gateway.heal();

    // While the answer is due the splash shows, and Enter does not ask again.
    service.gateway.fail(u"getLoginInfo2"_s, devserver::Gateway::Failure::Silence);
    // Counted before the submit: the Enter pressed under the splash must add nothing, so the total
    // grows by one. The 16 seconds on the test clock let the unanswered call run out.
    const qsizetype calls = service.gateway.calls().size();
    submit();
    EXPECT_TRUE(core().busy.splash());
    press(Key::Enter);
    clock.advance(16s);
    EXPECT_EQ(dismissBox(), u"Connection error #1"_s);
    EXPECT_FALSE(core().busy.splash());
    EXPECT_EQ(service.gateway.calls().size(), calls + 1);
    service.gateway.heal();

    // An answer for another account is refused and leaves no session remembered. Capitals do not
    // make it another account: the next answer differs from the typed address in case alone and is
    // accepted, and the address is stored in lower case without its blanks.
    service.gateway.overrideFields(u"getLoginInfo2"_s, {{u"E_MAIL"_s, "other@example.com"}});
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), qtTrId("login.failed"));
    EXPECT_EQ(remembered().previousSessionID(), QString());

    service.gateway.overrideFields(u"getLoginInfo2"_s, {{u"E_MAIL"_s, "Viewer@Example.com"}});
    submit(u" VIEWER@example.com "_s, u" viewer1 "_s);
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(remembered().load().email, u"viewer@example.com"_s);
}

TEST_F(LoginWindow, AnAnswerThatIsNoLoginIsTheServicesFaultAndARefusalIsNot)
{
    openLogin();
    // One field of the wrong type spoils the whole record: a text for IS_ENABLED, a list for
    // E_MAIL or a record for STTS counts as a broken service. A plain 0 or a null is a proper
    // answer and means that the login was refused.
    const std::pair<Value, QString> cases[] = {
        {"<html>Service unavailable</html>", u"Connection error #1"_s},
        {ValueList{1, 2}, u"Connection error #1"_s},
        {ValueRecord{{u"IS_ENABLED"_s, "yes"}}, u"Connection error #1"_s},
        {ValueRecord{{u"IS_ENABLED"_s, 1}, {u"E_MAIL"_s, ValueList{}}}, u"Connection error #1"_s},
        {ValueRecord{{u"IS_ENABLED"_s, 0}, {u"STTS"_s, ValueRecord{}}}, u"Connection error #1"_s},
        {0, qtTrId("login.failed")},
        {Value(), qtTrId("login.failed")},
    };
    for (const auto &[answer, message] : cases) {
        service.gateway.answerWith(u"getLoginInfo2"_s, answer);
        submit();
        EXPECT_EQ(dismissBox(), message) << answer.toJson().toVariant().toString().toStdString();
        EXPECT_EQ(fieldsOf(login)[0]->text(), u"viewer@example.com"_s);
        EXPECT_FALSE(user);
    }
}

TEST_F(LoginWindow, TheStateOfAnAccountThatIsNotEnabledPicksTheMessage)
{
    // In the first two rows CONFIRM_CODE decides, whether null or filled. In the others STTS picks
    // the text, and the last column says whether the password is cleared: at 0 and 3 it is, at 2
    // it stays.
    const struct
    {
        Value confirmCode;
        int status;
        const char *message;
        bool emptied;
    } cases[] = {
        {nullptr, 0, "settings.notConfirmed", false}, {"code", 0, "settings.notConfirmed", false},
        {"", 0, "settings.deactivated", true},        {"", 2, "settings.notActivated", false},
        {"", 3, "settings.nonactivated", true},
    };
    openLogin();
    for (const auto &c : cases) {
        service.gateway.answerWith(
            u"getLoginInfo2"_s,
            ValueRecord{{u"CONFIRM_CODE"_s, c.confirmCode}, {u"STTS"_s, c.status}});
        submit();
        EXPECT_TRUE(dismissBox().startsWith(qtTrId(c.message))) << c.message;
        EXPECT_EQ(fieldsOf(login)[1]->text().isEmpty(), c.emptied) << c.message;
    }
}

TEST_F(LoginWindow, AnUntickedBoxLeavesTheEarlierLogin)
{
    const QString token = remembered().remember(u"Old@example.com"_s, u"secret"_s, u"s1"_s);
    service.gateway.overrideFields(u"getLoginInfo2"_s,
                                   {{u"AD_TIME"_s, 5}, {u"POSTER"_s, "ad.png"}});
    openLogin();
    const SignalLog posters(login.data(), &Login::posterReceived);
    fill(login, {u"viewer@example.com"_s, u"viewer1"_s});
    press({Key::Down, Key::Enter, Key::Down, Key::Enter, Key::Down, Key::Enter});
    ASSERT_TRUE(loggedIn());

    // With the box unticked updateLoginInfo is not sent, so getLoginInfo2 is the one call. It
    // carries the earlier session s1; afterwards the stored session is the new one while the old
    // token stays.
    EXPECT_EQ(service.gateway.calls().size(), 1);
    EXPECT_EQ(service.gateway.calls().first().arguments.last(), Value("s1"));
    EXPECT_EQ(remembered().load().token, token);
    EXPECT_EQ(remembered().load().sessionID, user->sessionUID());
    EXPECT_THAT(posters.entries(), ElementsAre(u"ad.png"_s));
}

TEST_F(LoginWindow, TheKeyboardsExecuteKeyChecksBlankFields)
{
    restart({.agent = AGENT_HALDO});
    openLogin();
    press({Key::Down, Key::Left, Key::Enter});
    pressOnScreen(KeyboardLayout::Execute);
    EXPECT_EQ(dismissBox(), qtTrId("login.enterUserID"));
    EXPECT_EQ(Focus::current(), fieldsOf(login)[0]);
    EXPECT_TRUE(service.gateway.calls().isEmpty());
}

TEST_F(LoginWindow, BackEndsTheProgramOnceAndOnlyOnADevice)
{
    openLogin();
    // Right and Enter open the on-screen keyboard, which takes the first Back; the second reaches
    // the window and ends the program. The counter runs on through restart(), hence 2 after the
    // next exit and still 2 in the page.
    press({Key::Right, Key::Enter, Key::Back});
    EXPECT_EQ(application.exits, 0);
    press({Key::Left, Key::Back});
    EXPECT_EQ(application.exits, 1);

    restart();
    openLogin();
    Keys::send(login, KeyEvent::Up, Key::Back);
    EXPECT_EQ(application.exits, 2);

    restart({.page = kPage});
    openLogin();
    press(Key::Escape);
    EXPECT_EQ(application.exits, 2);
}

TEST_F(LoginWindow, TheAgentDecidesWhatIsOffered)
{
    const QString close = u"Close the player"_s, remind = u"Forgot your password?"_s,
                  logIn = u"Log in"_s, registration = u"Register"_s;
    // A launch without a page address stands for a device. The last row must stay last: the code
    // after the loop goes on with its window, which has the button for closing and grows from 390
    // to 430 with a bookmark reference.
    const struct
    {
        Launch launch;
        int height;
        QStringList buttons;
    } cases[] = {
        {{AGENT_RUKSO}, 300, {remind, logIn, registration}},
        {{AGENT_NESKO}, 200, {logIn}},
        {{AGENT_QIV, kPage}, 338, {remind, logIn, registration}},
        {{AGENT_QIV}, 390, {close, remind, logIn, registration}},
    };
    for (const auto &c : cases) {
        restart(c.launch);
        openLogin();
        EXPECT_EQ(login->height(), c.height);
        EXPECT_EQ(captions(), c.buttons);
    }
    login->setBookmarkReference(u"guid"_s);
    EXPECT_EQ(login->height(), 430);
    pressButton(login, close);
    EXPECT_EQ(application.terminations, 1);
}

TEST_F(LoginWindow, AnAgentThatManagesAccountsShowsItsMessageInstead)
{
    restart({.page = kPage});
    playerSettings().agentMessageReg = u"Call us<br>today"_s;
    openLogin();
    for (const QString &caption : {u"Register"_s, u"Forgot your password?"_s}) {
        pressButton(login, caption);
        EXPECT_EQ(dismissBox(), u"Call us\ntoday"_s);
    }

    restart({.agent = AGENT_JAMUK, .page = kPage});
    openLogin();
    pressButton(login, u"Register"_s);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().path().endsWith("/register/"_L1));
    pressButton(login, u"Forgot your password?"_s);
    EXPECT_TRUE(Focus::isWithin(popUp<Reminder>()));
}

TEST_F(LoginWindow, InAPageTheCookiesStandInForAnEmptyStore)
{
    restart({.page = kPage});
    // remember() writes both the store and the cookies, storeSessionID() the store alone. Once the
    // store is cleared, the session therefore falls back from s2 to s1, while the token is the
    // same in both.
    const QString token = remembered().remember(u"a@b.lt"_s, u"secret"_s, u"s1"_s);
    remembered().storeSessionID(u"s2"_s);
    EXPECT_EQ(remembered().previousSessionID(), u"s2"_s);

    core().loginStore.clearConfiguration();
    EXPECT_EQ(remembered().load().token, token);
    EXPECT_EQ(remembered().previousSessionID(), u"s1"_s);
    EXPECT_FALSE(remembered().isForgotten());

    remembered().storeSessionID(u"s3"_s);
    remembered().forget();
    EXPECT_TRUE(remembered().isForgotten());
    EXPECT_EQ(remembered().load().sessionID, u"s3"_s);
}

} // namespace
} // namespace orvelin::test
