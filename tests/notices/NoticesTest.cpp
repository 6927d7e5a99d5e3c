/*
 * Opens the smaller notices, the help, the survey and the promotion one at a time and checks what
 * keys and clicks make them signal. Signal logs are attached before the input, as they record only
 * what comes later. Time moves in two ways: clock.advance() moves the test's clock, while
 * waitFor() lets real loading finish. Many tests end by checking that no key release got past the
 * window to the stage beneath.
 */
#include "NoticeTest.h"
#include "controls/CheckBox.h"
#include "controls/DocumentView.h"
#include "controls/JexRadioButton.h"
#include "controls/TextInput.h"
#include "notices/DeleteBookmarkNotification.h"
#include "notices/FreeMinutesScreen.h"
#include "notices/Help.h"
#include "notices/HelpNotification.h"
#include "notices/LastItemNotification.h"
#include "notices/Notification.h"
#include "notices/QuizScreen.h"
#include "platform/base/Assets.h"
#include "platform/ui/Focus.h"

#include <QFile>
#include <QScopeGuard>
#include <QScrollBar>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Notices = NoticeTest;

TEST_F(Notices, TheDeleteQuestionIgnoresItsFirstKeyUpAndEveryCloseKey)
{
    auto *question = open(new DeleteBookmarkNotification);
    const SignalLog deleted(question, &DeleteBookmarkNotification::deleteBookmarkEvent);
    const SignalLog closed(question, &DeleteBookmarkNotification::closeDialogEvent);
    question->init(5);
    // The Enter is taken for the release of the key that opened the question, so it answers
    // nothing. Back and Escape do not close it either. Only the next Enter, one step to the right,
    // deletes and closes.
    press({Key::Enter, Key::Back, Key::Escape});
    EXPECT_EQ(closed.count(), 0);
    press({Key::Right, Key::Enter});
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(escapedKeyUps, 0);
}

TEST_F(Notices, TheResumeQuestionContinuesOrStartsOver)
{
    for (const bool startOver : {false, true}) {
        auto *question = open(new LastItemNotification);
        const SignalLog answers(question, &LastItemNotification::lastItemQueryDone);
        question->init(25 * 3600, 2710);
        // The length is 25 * 3600 seconds, and its hours are not wrapped at 24. The position 2710
        // is 45 * 60 + 10.
        EXPECT_TRUE(textOf(question).endsWith("45:10 of 25:00:00"_L1));
        press({Key::Back, Key::Down});
        // One step left answers with starting over, and a second one goes round to continuing.
        press(Key::Left, startOver ? 1 : 2);
        press(Key::Enter);
        EXPECT_EQ(answers.entries(), QList{startOver});
        EXPECT_FALSE(popUp<LastItemNotification>());
    }
}

TEST_F(Notices, OnlySubscribingEndsTheSubscriptionNotice)
{
    auto *notice = open(new Notification);
    const SignalLog restarts(notice, &Notification::restartPlayer);
    const SignalLog subscribed(notice, &Notification::subscribeMsg);
    notice->setValues(u"unseen"_s, {}, u"<i>a@x.lt"_s, {}, true, false, u"2024-03-01"_s);
    clock.advance(1s);
    // textOf() resolves markup, so the tag can be found as text only if the notice escaped the
    // address.
    EXPECT_TRUE(textOf(notice).contains("<i>a@x.lt"_L1));
    EXPECT_TRUE(textOf(notice).contains("2024-03-01"_L1));
    EXPECT_FALSE(textOf(notice).contains("unseen"_L1));

    // A demo user cannot log out, so Up goes round to Restart.
    press({Key::Escape, Key::Back, Key::Up, Key::Enter});
    EXPECT_EQ(restarts.count(), 1);
    // Restarting left the notice open, so the same window can still take the subscription.
    press({Key::Right, Key::Enter});
    EXPECT_EQ(subscribed.count(), 1);
    EXPECT_FALSE(popUp<Notification>());
    EXPECT_EQ(escapedKeyUps, 0);
}

TEST_F(Notices, TheHelpIsNamedByLanguageAndAgent)
{
    // The first name is the one preferred. An agent's own suffix can stand in for the language, as
    // in the first case, or follow it, as in the second. The third agent adds nothing.
    const std::tuple<int, int, const char *> cases[] = {
        {LANGUAGE_RO, AGENT_RUKSO, "playerhelp_rukso.html"},
        {LANGUAGE_RU, AGENT_HALDO, "playerhelp_ru_hlx.html"},
        {LANGUAGE_EN, AGENT_JAMUK, "playerhelp_en.html"},
    };
    for (const auto &[language, agent, name] : cases)
        EXPECT_EQ(Help::documentNames(language, AgentTraits::of(agent)).first(),
                  QLatin1String(name));
}

TEST_F(Notices, TheHelpScrollsByLineAndPageAndClosesOnTheWayDown)
{
    auto *help = stage.popUps().create<Help>(Modality::Modal, core());
    const SignalLog closed(help, &Help::closeHelpScreen);
    help->setParams(LANGUAGE_EN);
    // The splash covers the time until the document is there, and the help stays hidden for as
    // long.
    EXPECT_TRUE(core().busy.splash());
    ASSERT_TRUE(waitFor([&] { return help->isVisible(); }));
    clock.advance(1s);
    EXPECT_FALSE(core().busy.splash());
    EXPECT_EQ(help->geometry(), QRect(140, 54, 680, 432));

    const auto *page = help->findChild<DocumentView *>();
    const int line = page->fontMetrics().lineSpacing();
    press({Key::Up, Key::PageDown, Key::Down, Key::Down, Key::Up});
    // Up does nothing at the top, a page is 10 lines, and the rest adds one: 0 + 10 + 1 + 1 - 1 =
    // 11. Two pages back then stop at 0.
    EXPECT_EQ(page->verticalScrollBar()->value(), 11 * line);
    press(Key::PageUp, 2);
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
    // Only the press is sent, without a release, so the help must close on the press itself.
    keyDown(Key::Slash);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(escapedKeyUps, 0);
}

TEST_F(Notices, AnEmptyHelpClosesInsteadOfBlockingTheStage)
{
    // Made among the program's own documents, since that is where the help looks, and so it has to
    // be removed again however the test ends.
    QFile empty(assetPath(u"documents/playerhelp_empty.html"_s));
    ASSERT_TRUE(empty.open(QFile::WriteOnly));
    const auto cleanUp = qScopeGuard([&] { empty.remove(); });
    // The suffix makes the help ask for playerhelp_empty.html.
    const AgentTraits agent{.helpSuffix = "_empty"_L1};
    const CoreContext &real = core();
    // Everything but the agent comes from the running core, so the splash checked below is the
    // real one.
    const CoreContext context{agent,
                              real.host,
                              real.stage,
                              real.application,
                              real.userSettings,
                              real.miscSettings,
                              real.loginStore,
                              real.cookies,
                              real.unsavedChanges,
                              real.busy,
                              real.videoOverlays};

    Help help(context);
    const SignalLog closed(&help, &Help::closeHelpScreen);
    help.setParams(LANGUAGE_LT);
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    EXPECT_FALSE(core().busy.splash());
}

TEST_F(Notices, TheLoaderEndsOnceAndReadsNoLocalFileByAddress)
{
    DocumentLoader loader(host());
    const SignalLog loaded(&loader, &DocumentLoader::loaded);
    const SignalLog failed(&loader, &DocumentLoader::failed);
    service.gateway.publish(u"/note.xml"_s, "Ačiū");
    loader.loadShipped({u"playerhelp.html"_s});
    // Starts while the first load is under way and replaces it. The final check finds a single
    // text, so the first document was never announced.
    loader.load(u"note.xml"_s);
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));

    // The document exists and loadShipped() takes it by name, but a file address given to load()
    // must fail.
    loader.load(QUrl::fromLocalFile(assetPath(u"documents/playerhelp.html"_s)).toString());
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }));
    loader.loadShipped({u"none.html"_s});
    ASSERT_TRUE(waitFor([&] { return failed.count() == 2; }));
    EXPECT_EQ(loaded.entries(), QList{u"Ačiū"_s});
}

TEST_F(Notices, TheHtmlNoticeGrowsWithItsTextAndClosesOnAnything)
{
    service.gateway.publish(u"/offer.html"_s, QByteArray("<p>Line</p>").repeated(6));
    auto *notice = open(new HelpNotification(core()));
    // The height without any text is the measure for the growth below.
    const int emptyHeight = notice->height();
    notice->init(u"Offer"_s, u"offer.html"_s);
    ASSERT_TRUE(waitFor([&] { return notice->height() > emptyHeight + 100; }));
    settle();
    // A scroll range of 0 means that the window grew enough to show all six paragraphs.
    EXPECT_EQ(notice->findChild<DocumentView *>()->verticalScrollBar()->maximum(), 0);
    click(notice);
    EXPECT_FALSE(popUp<HelpNotification>());

    // A second notice, with no text at all, has to close on a key. It needs the focus to get one.
    Focus::set(open(new HelpNotification(core())));
    press(Key::Q);
    EXPECT_FALSE(popUp<HelpNotification>());
    EXPECT_EQ(escapedKeyUps, 0);
}

TEST_F(Notices, TheSurveyNeedsACompanyAndItsCallOutlivesIt)
{
    auto *quiz = open(new QuizScreen(core()));
    // The survey only signals that it wants to close; whoever opened it has to remove it. This
    // stands in for that owner.
    QObject::connect(quiz, &QuizScreen::closeQuizScreen, &stage,
                     [&] { stage.popUps().remove(quiz); });
    quiz->setParams(devserver::kSubscriber);
    click(quiz->findChildren<JexRadioButton *>().last());
    click(quiz->findChild<TextInput *>());
    // Without its blanks this is a single letter, which is refused, and the survey stays open for
    // the next try.
    type(u" A "_s);
    Button *send = quiz->findChildren<Button *>().last();
    click(send);
    EXPECT_TRUE(dismissBox().startsWith(u"Įveskite"_s));

    service.gateway.fail(u"submitUserAnswer"_s);
    quiz->findChild<TextInput *>()->setText(u" Abc "_s);
    pressButton(quiz, send->text());
    // The blanks around the name are not sent.
    EXPECT_EQ(service.waitForCall(u"submitUserAnswer"_s),
              (ValueList{devserver::kSubscriber, "0 Abc"}));
    // The failure is still reported, with its number, after the survey has asked to be closed.
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError") + " #28"_L1);
}

TEST_F(Notices, ThePromotionCodeIsTextWhereverItGoes)
{
    // Unescaped, the ampersand would start another parameter and the number sign a fragment, and
    // the code would be cut short.
    EXPECT_EQ(FreeMinutesScreen::messageAddress(u"https://tv.example/p"_s, u"a&b#"_s),
              u"https://tv.example/p?pc=a%26b%23"_s);
    auto *screen = open(new FreeMinutesScreen);
    const SignalLog closed(screen, &FreeMinutesScreen::closePhoneAdScreen);
    screen->setParams(u"<b>%PINCODE%</b> %PINCODE%"_s, u"<u>1"_s, 1, 1);
    // Only the first placeholder is replaced, and the tag inside the code stays visible text
    // instead of underlining.
    EXPECT_EQ(screen->findChild<DocumentView *>()->toPlainText(), u"<u>1 %PINCODE%"_s);
    click(screen->ckbHideScreen);
    EXPECT_TRUE(screen->ckbHideScreen->isSelected());
    press({Key::Q, Key::M});
    // Two keys in a row bring only one closing signal.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(escapedKeyUps, 0);
}

} // namespace
} // namespace orvelin::test
