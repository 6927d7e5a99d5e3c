/*
 * Opens the notice windows one after another with long Russian texts, and hands each to look(),
 * which takes it under its own name and closes it. The whole round runs once in the dark theme and
 * once in the light one. Locale and theme are set before the first window is made.
 */
#include "NoticeTest.h"
#include "notices/DeleteBookmarkNotification.h"
#include "notices/FreeMinutesScreen.h"
#include "notices/Help.h"
#include "notices/HelpNotification.h"
#include "notices/LastItemNotification.h"
#include "notices/Notification.h"
#include "notices/PostToFbForm.h"
#include "notices/QuizScreen.h"
#include "notices/SendBookmark.h"
#include "platform/base/Texts.h"
#include "skins/InitCSS.h"

#include <QBuffer>
#include <QScopeGuard>

namespace orvelin::test {
namespace {

/// The parameter says whether the theme is the light one.
class Gallery : public NoticeTest, public testing::WithParamInterface<bool>
{
protected:
    // Moves the test's clock on by half a second first, so that what a window does on opening is
    // over. The name joins theme and window, as in notice-light-help.
    void look(QWidget *window, const char *name)
    {
        clock.advance(500ms);
        lookAtAndClose(window, u"notice-%1-%2"_s.arg(GetParam() ? "light"_L1 : "dark"_L1,
                                                     QLatin1String(name)));
    }
};

TEST_P(Gallery, EveryWindowHoldsItsRussianTexts)
{
    Texts::setLocale(u"ru_RU"_s);
    // The locale is shared by the whole process, so it is put back even if the test ends early.
    const auto cleanUp = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    if (GetParam())
        InitCSS::applyLightCSS();
    const QString title = u"Необыкновенные приключения естествоиспытателя в Верхнеуральске"_s;

    look(openForm<SendBookmark>(title), "bookmark");
    restart({.agent = GlobalConsts::AGENT_QIV, .page = kPage});
    // The same form once more, now with its email part open and a full-length guid in its link,
    // which is when it has the most to hold.
    auto *bookmark = openForm<SendBookmark>(title);
    pressButton(bookmark, qtTrId("bmk.sendThroughEmail"));
    bookmark->onBookmarkSaved(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    look(bookmark, "bookmark-full");

    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer bytes;
    // The form takes an encoded picture, not a QImage, so the picture is written as PNG into
    // memory. Its 320x240 suits the 4:3 mode.
    picture.save(&bytes, "PNG");
    auto *post = openForm<PostToFbForm>(title);
    post->setImageData(GlobalConsts::SCALE_MODE_4_3_NDX, {}, {{}, 0, bytes.data()});
    look(post, "post");

    auto *deletion = open(new DeleteBookmarkNotification);
    deletion->init(1);
    look(deletion, "delete");

    auto *resume = open(new LastItemNotification);
    // Length first, then the position, both in seconds: 1:30:00 and 45:10.
    resume->init(5400, 2710);
    look(resume, "resume");

    auto *notice = open(new Notification);
    notice->setValues({}, qtTrId("alert.header.attention"),
                      u"konstantin.verkhneuralsky@example.com"_s, {}, false, false,
                      u"2024-03-01"_s);
    look(notice, "subscription");

    // Not passed to open() like the others, because the help shows itself once its document has
    // loaded.
    auto *help = stage.popUps().create<Help>(Modality::Modal, core());
    help->setParams(GlobalConsts::LANGUAGE_RU);
    look(help, "help");

    auto *html = open(new HelpNotification(core()));
    html->initInfo(u"Предложение"_s, u"<p><b>%1</b></p><p>%1</p>"_s.arg(title));
    look(html, "html");

    auto *quiz = open(new QuizScreen(core()));
    quiz->setParams(1);
    look(quiz, "quiz");

    auto *promotion = open(new FreeMinutesScreen);
    // The placeholder is replaced by the code 4711.
    promotion->setParams("<h1>%PINCODE%</h1>"_L1 + title, u"4711"_s, 1, 1);
    look(promotion, "promotion");
}

INSTANTIATE_TEST_SUITE_P(Themes, Gallery, testing::Bool(), themeCaseName);

} // namespace
} // namespace orvelin::test
