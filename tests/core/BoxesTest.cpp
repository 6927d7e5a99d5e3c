/*
 * Opens alert boxes, countdowns, questions and captions on a test stage, ends them by key, by
 * clock or by closing everything, and checks what their listeners hear. The fixture counts the key
 * events that reach the stage, so a test can tell whether a box let one through. Boxes made by
 * box() have no handler, and tests that need the answer listen to the closed signal. Locale and
 * button labels are set through static calls, so the tests that change them put them back.
 */
#include "core/AlertTimed.h"
#include "core/JexCanvas.h"
#include "core/MessageNotification.h"
#include "core/PopUpUtils.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;

constexpr int YES = AlertDialog::YES, NO = AlertDialog::NO, OK = AlertDialog::OK,
              CANCEL = AlertDialog::CANCEL;

class Boxes : public CoreTest
{
protected:
    Boxes()
    {
        Keys::onDown(&stage, &stage, [this](KeyEvent &) { ++keysAtStage; });
        Keys::onUp(&stage, &stage, [this](KeyEvent &) { ++keysAtStage; });
    }

    static AlertDialog *box(int flags, const QString &text = u"Text"_s, int defaultButton = OK)
    {
        return AlertDialog::show(AlertDialog::STYLE_INFO, text, u"Title"_s, flags, nullptr, {},
                                 defaultButton);
    }

    int keysAtStage = 0;
};

TEST_F(Boxes, EnterTakesTheDefaultButtonAndEscapeTheWayOut)
{
    // A default that names no single button of the box is passed over: YES | NO with default OK
    // gives YES, and OK | YES | NO with default YES | NO gives OK. Escape answers CANCEL if there
    // is such a button, else NO, and CANCEL again when the box has neither.
    const struct
    {
        int flags, defaultButton, enter, escape;
    } cases[] = {
        {OK, OK, OK, CANCEL},
        {AlertDialog::NONMODAL, OK, OK, CANCEL},
        {YES | NO, OK, YES, NO},
        {YES | NO, NO, NO, NO},
        {OK | YES | NO, YES | NO, OK, NO},
        {YES | NO | CANCEL, CANCEL, CANCEL, CANCEL},
        {YES, OK, YES, CANCEL},
    };
    for (const auto &c : cases) {
        for (const auto &[key, detail] :
             {std::pair{Key::Enter, c.enter}, {Key::Escape, c.escape}}) {
            // Each key gets a box of its own, and the log is attached before the press.
            // ElementsAre with one value also rules out a second closed signal.
            const SignalLog closed(box(c.flags, {}, c.defaultButton), &AlertDialog::closed);
            press(key);
            EXPECT_THAT(closed.entries(), ElementsAre(detail)) << c.flags;
            EXPECT_FALSE(PopUpUtils::hasVisiblePopups());
        }
    }
}

TEST_F(Boxes, OtherKeysNeitherCloseABoxNorGetPastIt)
{
    const AlertDialog *shown = box(YES | NO);
    press({Key::Back, Key::Right, Key::Tab, Key::Menu, Key::Digit1});
    EXPECT_EQ(Focus::current(), shown->button(YES));
    EXPECT_EQ(keysAtStage, 0);
}

TEST_F(Boxes, TheKeyThatOpenedABoxDoesNotCloseIt)
{
    // The press happens before the box exists, so the box sees only the release and must not take
    // it for a click.
    keyDown(Key::Enter);
    box(OK);
    keyUp(Key::Enter);
    EXPECT_TRUE(popUp<AlertDialog>());
}

TEST_F(Boxes, AHandlerMayCloseEverythingAndOpenAnotherBox)
{
    QObject::connect(box(OK), &AlertDialog::closed, [] {
        // This runs while the first box is still reporting that it closed. The second box has no
        // handler, so the chain ends there.
        PopUpUtils::closeAllPopups();
        box(OK, u"Second"_s);
    });
    dismissBox();
    EXPECT_EQ(dismissBox(), u"Second"_s);
}

TEST_F(Boxes, TextWrapsAtTwiceTheButtonRowAndStopsAtThreeQuartersOfTheStage)
{
    const int frame = 2;
    // One button makes a row of 138, so the box is 138 + 16 + 2 = 156 wide. The long text widens
    // it to 2 * 138 + 16 + 2 = 294 and then grows in height.
    EXPECT_EQ(box(OK)->width(), 138 + 16 + frame);
    const AlertDialog *wrapped = box(OK, u"word "_s.repeated(30));
    EXPECT_EQ(wrapped->width(), 2 * 138 + 16 + frame);
    EXPECT_GT(wrapped->height(), box(OK)->height());
    EXPECT_LE(box(OK, u"line\n"_s.repeated(200))->height(), stage.height());
}

TEST_F(Boxes, CaptionsFollowTheLanguageUnlessTheyAreSet)
{
    AlertDialog::setLabel(YES, u"Aye"_s);
    const AlertDialog *shown = box(YES | NO);
    // The box is already open, so the NO caption has to change in place while the label set by
    // hand stays.
    Texts::setLocale(GlobalConsts::LOCALE_LT);
    EXPECT_EQ(shown->button(YES)->text(), u"Aye"_s);
    EXPECT_EQ(shown->button(NO)->text(), u"Ne"_s);
    AlertDialog::setLabel(YES, std::nullopt);
    EXPECT_EQ(AlertDialog::label(YES), u"Taip"_s);
    Texts::setLocale(GlobalConsts::LOCALE_EN);
}

TEST_F(Boxes, ACountDownMarksTheResumeBeforeItsHandlerRuns)
{
    QList<bool> marks;
    AlertTimed::show({.duration = 9s,
                      .title = u"T"_s,
                      .closeMessage = u"C"_s,
                      .autoPlayMark = &core().miscSettings},
                     &stage, [&](std::optional<int> detail) {
                         EXPECT_FALSE(detail);
                         // Reads the settings afresh from the data directory, so the mark must
                         // have been stored by the time the handler runs.
                         marks.append(MiscSettingsStorage(dataDir.path()).autoPlayLastItem);
                     });
    EXPECT_EQ(popUp<AlertDialog>()->title(), u"T (C 9 s)    "_s);
    clock.advance(8s);
    EXPECT_EQ(popUp<AlertDialog>()->title(), u"T (C 1 s)    "_s);
    // Thirteen seconds in all, well past the nine, and still a single call of the handler.
    clock.advance(5s);
    EXPECT_FALSE(popUp<AlertDialog>());
    EXPECT_THAT(marks, ElementsAre(true));
}

TEST_F(Boxes, ACountDownEndsOnceByItsButtonOrUnseen)
{
    QList<int> details;
    const auto note = [&](std::optional<int> detail) { details.append(detail.value_or(0)); };
    AlertTimed::show({.duration = 7s, .title = u"T"_s}, &stage, note);
    clock.advance(3s);
    EXPECT_EQ(popUp<AlertDialog>()->title(), u"T ( closing in: 4 )"_s);
    dismissBox();

    AlertTimed::show({.duration = 7s}, &stage, note);
    // Closed without an answer: the handler gets no detail, noted as 0, and the 20 seconds that
    // follow bring no second call.
    PopUpUtils::closeAllPopups();
    clock.advance(20s);
    EXPECT_THAT(details, ElementsAre(OK, 0));
}

TEST_F(Boxes, AQuestionEndsOnlyByAnAnswerAndHasLeftByThen)
{
    auto *question = MessageNotification::ask(u"Title"_s, QString(100, u'i'));
    // A text of 100 characters gives the narrow form of 320, one of 101 the wide form of 500.
    EXPECT_EQ(question->width(), 320);
    const SignalLog yes(question, &MessageNotification::yesClickEvent);
    std::optional<bool> wasShown;
    QObject::connect(question, &MessageNotification::noClickEvent,
                     [&] { wasShown = PopUpUtils::hasVisiblePopups(); });

    press({Key::Escape, Key::Back, Key::Up, Key::Left, Key::Enter});
    // An unset wasShown fails here too, so this also proves that the No signal came. Escape and
    // Back did not end the question, since Enter was still needed to answer it.
    EXPECT_EQ(wasShown, false);
    EXPECT_EQ(yes.count(), 0);
    EXPECT_EQ(keysAtStage, 0);
    EXPECT_EQ(MessageNotification::ask({}, QString(101, u'i'))->width(), 500);
}

TEST_F(Boxes, AQuestionStaysCentred)
{
    const auto *question = MessageNotification::ask({}, u"Sure?"_s);
    stage.resize(300, 400);
    // The question is wider than the stage: (300 - 320) / 2 = -10.
    ASSERT_TRUE(waitFor([&] { return question->x() == -10; }));
    EXPECT_EQ(question->y(), (400 - question->height()) / 2);
}

TEST_F(Boxes, AnAddressThatNoBrowserOpenedIsShownInEachLanguage)
{
    const QString address = u"https://pay.tv.example/checkout?item=7&lang=ru"_s;
    for (const QLatin1String locale : {GlobalConsts::LOCALE_EN, GlobalConsts::LOCALE_LT,
                                       GlobalConsts::LOCALE_RU, GlobalConsts::LOCALE_RO}) {
        Texts::setLocale(locale);
        ASSERT_TRUE(host().openAddress(address, u"_blank"_s));
        desktop.unopenedNews.last()();
        AlertDialog *shown = popUp<AlertDialog>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), qtTrId("app.noBrowser").arg(address));
        EXPECT_TRUE(shown->text().endsWith(address));
        lookAtAndClose(shown, u"core-no-browser-"_s + locale);
    }
    Texts::setLocale(GlobalConsts::LOCALE_EN);
}

TEST_F(Boxes, HiddenPopUpsAndCaptionsAreNeverOnTop)
{
    core().videoOverlays.showCCInfo(u"Hello"_s, {}, 0s);
    EXPECT_FALSE(PopUpUtils::getTopMostPopup());

    open(new JexCanvas);
    open(new JexTitleWindow)->hide();
    EXPECT_EQ(PopUpUtils::className(PopUpUtils::getTopMostPopup()), u"JexCanvas"_s);
    // The caption and the hidden window are closed along with the canvas, though neither counts as
    // topmost.
    EXPECT_EQ(PopUpUtils::closeAllPopups().size(), 3);
    EXPECT_FALSE(core().videoOverlays.caption());
}

} // namespace
} // namespace orvelin::test
