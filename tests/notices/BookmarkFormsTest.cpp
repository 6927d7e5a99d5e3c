/*
 * Tests the form that saves a bookmark and the form that posts a picture through the page's
 * script. Both are opened by openForm(), whose save function only records the request, so a test
 * plays the service's answer itself by calling onBookmarkSaved(). Keys go through the stage as
 * from a remote control, and their order matters, because each press starts from the focus that
 * the last one left.
 */
#include "NoticeTest.h"
#include "notices/AddressField.h"
#include "notices/BookmarkLink.h"
#include "notices/PostToFbForm.h"
#include "notices/SendBookmark.h"
#include "platform/host/ScriptBridge.h"
#include "platform/ui/Focus.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Bookmark = NoticeTest;

TEST(BookmarkLink, JoinsTheQueryThatThePageHas)
{
    // An address without a query gets one, an existing query is continued with an ampersand, and
    // the fragment is dropped.
    EXPECT_EQ(bookmarkLink(QUrl(u"https://tv.example/a"_s), u"G-1"_s),
              u"https://tv.example/a?bmr=G-1"_s);
    EXPECT_EQ(bookmarkLink(QUrl(u"https://tv.example/?lang=en#top"_s), u"G"_s),
              u"https://tv.example/?lang=en&bmr=G"_s);
}

TEST_F(Bookmark, IsSavedOnceForOneselfAndThenOnlyCloses)
{
    const SendBookmark *form = openForm<SendBookmark>();
    const SignalLog closed(form, &SendBookmark::closeBookmark);
    EXPECT_EQ(form->height(), 236);
    press({Key::Enter, Key::Left, Key::Up});
    // The whole list is compared, so a second request from the later keys would fail here. The
    // position and the title are those that openForm() handed in.
    EXPECT_EQ(saved, QList{(BookmarkRequest{95.6, u"News"_s, true, {}, {}, {}, u""_s})});
    EXPECT_EQ(focusedCaption(), qtTrId("app.btnClose"));
    press(Key::Enter);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(popUp<SendBookmark>());
    EXPECT_EQ(escapedKeyUps, 0);
}

TEST_F(Bookmark, NeedsARecipientWhoCanBeTypedWithTheRemoteAlone)
{
    const SendBookmark *form = openForm<SendBookmark>();
    // The focus starts on the save button, as the test above shows by saving with its first Enter.
    // Going up to clear the choice and back down to save leaves no recipient chosen.
    press({Key::Up, Key::Up, Key::Enter, Key::Down, Key::Down, Key::Enter});
    EXPECT_EQ(dismissBox(), qtTrId("bmk.selectCheckBox"));
    press({Key::Up, Key::Enter});
    pressButton(form, qtTrId("bmk.btnSave"));
    EXPECT_EQ(dismissBox(), qtTrId("bmk.enterEmail"));
    // The refusal also moves the focus to the address box, from where the keys below go on.
    EXPECT_EQ(Focus::current(), form->findChild<AddressField *>()->box);

    press({Key::Right, Key::Down, Key::Enter});
    typeOnScreen(u"mum"_s);
    press({Key::Back, Key::Down, Key::Enter});
    EXPECT_EQ(saved, QList{(BookmarkRequest{95.6, u"News"_s, false, u"mum"_s, {}, {}, u""_s})});
}

TEST_F(Bookmark, TheOwnBuildSendsByEmailForgetsAddressesAndShowsTheLink)
{
    restart({.agent = AGENT_QIV, .page = kPage});
    // Set after the restart and before the form opens, so that the form's own request finds them.
    // The flag decides the field: the one address with true goes to the first, the two with false
    // to the last.
    service.account().bookmarkEmails = {
        {1, u"a@x.lt"_s, true}, {2, u"b@x.lt"_s, false}, {3, u"c@x.lt"_s, false}};
    auto *form = openForm<SendBookmark>();
    const QList<AddressField *> fields = form->findChildren<AddressField *>();
    const AddressField *recipient = fields.last();
    ASSERT_TRUE(waitFor([&] { return recipient->box->items().size() == 2; }));
    EXPECT_EQ(fields.first()->box->items().size(), 1);

    pressButton(form, qtTrId("bmk.sendThroughEmail"));
    // With no address chosen, the deleter removes nothing.
    click(recipient->deleter);
    EXPECT_EQ(recipient->box->items().size(), 2);
    Focus::set(recipient->box);
    press({Key::Enter, Key::Down, Key::Enter});
    click(recipient->deleter);
    EXPECT_EQ(service.waitForCall(u"delBookmarkEmail"_s), ValueList{2});
    EXPECT_EQ(recipient->box->items().size(), 1);

    Focus::set(recipient->box);
    type(u"mum"_s);
    const QList<TextInput *> inputs = form->findChildren<TextInput *>();
    // Kept before the field is cleared: the request below must still carry this text, so an empty
    // subject falls back to it.
    const QString subject = inputs.at(3)->text();
    EXPECT_TRUE(subject.contains(" Orvelin "_L1));
    inputs.at(3)->clear();
    pressButton(form, qtTrId("bmk.btnSave"));
    EXPECT_EQ(saved, QList{(BookmarkRequest{95.6, u"News"_s, true, {}, u"mum"_s, subject, u""_s})});
    form->onBookmarkSaved(u"G"_s);
    // The link can be shown only once the save has brought a guid, and the form stays open for it.
    EXPECT_TRUE(inputs.last()->text().endsWith("?bmr=G"_L1));
}

TEST_F(Bookmark, ClosesByKeyAnywhereButInTheTitleAndOutlivesAFault)
{
    service.gateway.fail(u"getBookmarkEmails"_s);
    openForm<SendBookmark>();
    service.waitForCall(u"getBookmarkEmails"_s);
    // The call has been made by now, but its failure still needs a moment to reach the form.
    runFor(50ms);
    press({Key::Down, Key::Down, Key::M, Key::Escape});
    // In the title, M and Escape do not close the form. Being topmost, it also has no error box
    // above it.
    ASSERT_TRUE(qobject_cast<SendBookmark *>(topMostPopUp(stage)));
    press({Key::Down, Key::M});
    EXPECT_FALSE(popUp<SendBookmark>());
}

class Post : public NoticeTest
{
protected:
    PostToFbForm *openInPage(const QString &script)
    {
        // The restart comes first, so that the script runs in the new page and its function is
        // there when the form looks for it.
        restart({.page = kPage});
        host().scriptBridge()->run(script);
        auto *form = openForm<PostToFbForm>();
        form->setImageData(SCALE_MODE_16_9_NDX, {}, {u"shot"_s, 7, {}});
        return form;
    }
};

TEST_F(Post, ThePreviewFollowsTheAspectMode)
{
    // The preview area is 426x240. Zoom takes a 4:3 part, 320 wide, with (426 - 320) / 2 = 53 on
    // the left. Stretch keeps the picture's own shape: 1000x600 becomes 400x240, and 1920x800
    // becomes 426 x 177.5 with (240 - 177.5) / 2 = 31.25 above. A height of 0 gives no shape, so
    // the whole area is used.
    const std::tuple<int, QSizeF, QRectF> cases[] = {
        {SCALE_MODE_16_9_NDX, {1000, 600}, {0, 0, 426, 240}},
        {SCALE_MODE_ZOOM_NDX, {1000, 600}, {53, 0, 320, 240}},
        {SCALE_MODE_STRETCH_NDX, {1000, 600}, {13, 0, 400, 240}},
        {SCALE_MODE_STRETCH_NDX, {1920, 800}, {0, 31.25, 426, 177.5}},
        {SCALE_MODE_STRETCH_NDX, {1920, 0}, {0, 0, 426, 240}},
    };
    for (const auto &[mode, media, expected] : cases)
        EXPECT_EQ(PostToFbForm::previewRect(mode, media), expected);
}

TEST_F(Post, ReachesThePageOnlyAfterItsOwnSave)
{
    PostToFbForm *form =
        openInPage(u"var posts = []; function callFbFunc_v2(a, b, c) { posts.push([a, b, c]); }"_s);
    const SignalLog posted(form, &PostToFbForm::postToFbEvent);
    // No save has been asked for yet, so this answer must not reach the page. The list of posts
    // read below would show it.
    form->onBookmarkSaved(u"LATE"_s);
    press({Key::Down, Key::Down});
    type(u"m"_s);
    press({Key::Up, Key::Left, Key::Enter});
    EXPECT_EQ(saved, QList{(BookmarkRequest{95.6, u"Newsm"_s, false, {}, {}, {}, {}})});

    form->onBookmarkSaved(u"G"_s);
    const QString text = "Newsm"_L1 + qtTrId("posttofb.link") + u' '
                         + bookmarkLink(host().configuration().links.bookmarkPage, u"G"_s);
    EXPECT_EQ(host().scriptBridge()->call(u"function() { return posts; }"_s),
              Value(ValueList{Value(ValueList{text, "shot", 7})}));
    // This code is neither success nor one of the failures, and leaves the form open.
    form->onPostToFbComplete(5, {});
    EXPECT_TRUE(popUp<PostToFbForm>());
    form->onPostToFbComplete(FB_IMGPOST_SUCCESS, {});
    EXPECT_EQ(posted.count(), 1);
    EXPECT_EQ(dismissBox(), qtTrId("posttofb.loaded"));
}

TEST_F(Post, EachFailureHasItsMessageAndCancels)
{
    const Value said = ValueRecord{{u"error"_s, ValueRecord{{u"message"_s, "M"}}}};
    // Code -1 puts the page's message before the advice, -2 puts it after, and -3 comes without a
    // result, so only the code is shown.
    const std::tuple<int, Value, QString> cases[] = {
        {-1, said, u" (-1). [M] "_s + qtTrId("posttofb.tryAgain")},
        {-2, said, u" (-2). "_s + qtTrId("posttofb.error3") + " [M]"_L1},
        {-3, {}, u" (-3)."_s},
    };
    for (const auto &[code, result, ending] : cases) {
        PostToFbForm *form = openInPage({});
        const SignalLog cancelled(form, &PostToFbForm::cancelPostToFbEvent);
        form->onPostToFbComplete(code, result);
        EXPECT_EQ(dismissBox(), qtTrId("posttofb.error2") + ending);
        EXPECT_EQ(cancelled.count(), 1);
    }
}

TEST_F(Post, SaysSoWithoutAPageThatCanPost)
{
    openForm<PostToFbForm>();
    press(Key::Enter);
    // Without a page the form refuses at once and saves nothing.
    EXPECT_EQ(dismissBox(), qtTrId("posttofb.disabled") + " (JS1)"_L1);
    EXPECT_TRUE(saved.isEmpty());

    // A function that throws and one that does not exist are noticed only when the form posts,
    // after the save, and give the same message. The form stays open until Back.
    for (const QString &script : {u"function callFbFunc_v2() { throw 1; }"_s, QString()}) {
        PostToFbForm *form = openInPage(script);
        press(Key::Enter);
        form->onBookmarkSaved(u"G"_s);
        EXPECT_EQ(dismissBox(), qtTrId("posttofb.error1") + " (EI1)"_L1);
        press(Key::Back);
        EXPECT_FALSE(popUp<PostToFbForm>());
    }
}

} // namespace
} // namespace orvelin::test
