#include "ShellTest.h"
#include "platform/host/ScriptBridge.h"

namespace orvelin::test {
namespace {

class Bookmarking : public ShellTest
{
protected:
    Bookmarking()
    {
        start(Delivery::OwnProtocol, u"https://tv.example/"_s);
        watch(1, 100);
    }
};

TEST(Snapshot, AShortOrMalformedAnswerIsARefusal)
{
    const auto snapshot = Snapshot::parse(QByteArray("\x02hi\x01\x02\x00\x00JPEG", 11));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->name, u"hi"_s);
    EXPECT_EQ(snapshot->id, 0x201);
    EXPECT_EQ(snapshot->picture, "JPEG");

    for (const char *answer :
         {"", "\xFF\xFF\xFF\xFFsorry!", "\x7Fshort", "\x02hi12", "\x90longer than any"})
        EXPECT_FALSE(Snapshot::parse(QByteArray(answer))) << answer;
}

TEST_F(Bookmarking, OneWindowAtATimeHoldsThePictureAndHearsOfTheSave)
{
    shell().onBookmarkRequest();
    FakeBookmarkWindow *window = controller().bookmarkWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(status().paused());
    EXPECT_EQ(window->pars.streamTime, position());
    EXPECT_EQ(window->pars.playingItem.title, u"B"_s);
    shell().onBookmarkRequest();
    EXPECT_EQ(stage.popUps().all().size(), 1);

    window->saveFunc({});
    EXPECT_EQ(controller().bookmarks.size(), 1);
    shell().onBookmarkSaved(u"GUID"_s);
    EXPECT_EQ(window->guid, u"GUID"_s);
    emit window->closeBookmark();
    EXPECT_TRUE(status().playing());

    shell().togglePlayerPause();
    shell().onBookmarkRequest();
    emit controller().bookmarkWindow->closeBookmark();
    EXPECT_TRUE(status().paused());
}

TEST_F(Bookmarking, ADemoUserIsAskedToRegisterAndKeepsWatching)
{
    controller().user.setAsDemo();
    rig->handOverParameters();
    shell().onBookmarkRequest();
    EXPECT_EQ(dismissBox(), qtTrId("lmp.bmk.register"));
    shell().onPostToFbRequest();
    EXPECT_EQ(dismissBox(), qtTrId("lmp.fcb.register"));
    EXPECT_TRUE(status().playing());
}

TEST_F(Bookmarking, ASharedSnapshotComesFromTheServerAndItsOutcomeFromThePage)
{
    shell().onPostToFbRequest();
    ASSERT_TRUE(waitFor([&] { return bool(controller().shareWindow); }));
    FakeShareWindow &window = *controller().shareWindow;
    EXPECT_FALSE(QImage::fromData(window.snapshot.picture).isNull());

    host().scriptBridge()->run(u"onPostToFbResponse(0, {id: 7}, 1)"_s);
    EXPECT_EQ(controller().count("updateFbPostInfo"), 1);
    EXPECT_FALSE(window.outcome);
    host().scriptBridge()->run(u"onPostToFbResponse(-2, {})"_s);
    EXPECT_EQ(window.outcome, GlobalConsts::FB_LOGIN_FAILURE);

    emit window.cancelPostToFbEvent();
    EXPECT_TRUE(status().playing());
}

TEST_F(Bookmarking, AFailedSnapshotSaysSoAndLetsThePictureGoOn)
{
    service.mainServer.block(devserver::RequestKind::Snapshot);
    shell().onPostToFbRequest();
    EXPECT_TRUE(status().paused());
    EXPECT_EQ(dismissBox(), qtTrId("lmp.fcb.disabled") + " (2)"_L1);
    EXPECT_TRUE(status().playing());
}

} // namespace
} // namespace orvelin::test
