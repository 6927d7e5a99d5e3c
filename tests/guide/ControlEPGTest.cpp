#include "guide/ControlEPG.h"

#include "guide/GuidePlayback.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/guide/GuideRig.h"
#include "support/media/FakeEngine.h"

namespace orvelin::test {
namespace {

class GuideData : public CoreTest
{
protected:
    static constexpr auto kDay = "getChannelDateEPG";

    static GuideDay load(ControlEPG &data, int channelID, int dateInt)
    {
        data.getEPGData(channelID, dateInt);
        EXPECT_TRUE(waitFor([&] { return !data.isLoadingDay(); }));
        return data.currentEPG();
    }

    FakeEngine engine;
    GuideRig rig{core(), service, engine};
};

TEST_F(GuideData, OnlyTheFullScreenGuideAsksAgainForAnEmptyDay)
{
    service.gateway.answerWith(kDay, ValueList());
    for (const auto &[policy, requests] :
         {std::pair(kFullScreenGuidePolicy, 2), {kWebGuidePolicy, 1}}) {
        service.gateway.clearRequests();
        ControlEPG data(rig.context(), policy);
        load(data, 1, 20240314);
        load(data, 1, 20240314);
        EXPECT_EQ(service.gateway.calls(kDay).size(), requests);
    }
}

TEST_F(GuideData, AnAnswerForAnotherDayIsFiledUnderThatDay)
{
    service.gateway.answerWith(kDay, service.guideRows(1, 2));
    ControlEPG data(rig.context(), kFullScreenGuidePolicy);
    const SignalLog latest(&data, &ControlEPG::epgLatestAvailableEvent);
    EXPECT_EQ(load(data, 1, 20240314).dateInt, 20240313);
    EXPECT_FALSE(data.isEPGDataAlreadyLoaded(1, 20240314));
    EXPECT_EQ(latest.count(), 0);
    load(data, 1, ControlEPG::kLatestDay);
    EXPECT_EQ(latest.count(), 1);
}

TEST_F(GuideData, AChannelThatHasGoneOffAirPlaysItsLastProgrammeFromTheStart)
{
    const ValueList lastDay = service.guideRows(1, 3);
    service.gateway.answerWith(kDay, lastDay);
    ControlEPG data(rig.context(), kWebGuidePolicy);
    GuidePlayback playback(rig.context(), data);
    playback.playLastAvailableItem(1, 0);
    ASSERT_TRUE(waitFor([&] { return data.playingItem().itemID != -1; }));
    EXPECT_EQ(data.playingItem().itemID, lastDay.last()[u"ITEM_ID"_s].toInt());
    EXPECT_FALSE(data.playingItem().requestLive_);
    EXPECT_TRUE(data.isEPGDataAlreadyLoaded(1, 20240314));
    EXPECT_FALSE(data.isEPGDataAlreadyLoaded(1, 20240315));
}

TEST_F(GuideData, TheWebGuidesOwnBookmarkRowAppearsOnceItIsConfirmed)
{
    ControlEPG data(rig.context(), kWebGuidePolicy);
    const GuideRow row = load(data, 1, 20240314).rows.at(3);
    data.setPlayingItem(row, false);
    data.getBookmarksInfo();
    ASSERT_TRUE(waitFor([&] { return data.bookmarksAreLoaded(); }));

    BookmarkRequest request;
    request.streamTime = row.startOffset + 40;
    request.saveForSelf = true;
    data.saveBookmark(request);
    EXPECT_TRUE(data.currentBookmarks().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !data.currentBookmarks().isEmpty(); }));
    EXPECT_EQ(data.currentBookmarks().first().bmOffset, 40);
    EXPECT_TRUE(data.deleteBookmark(0));
    service.waitForCall(u"delBookmark"_s);
}

} // namespace
} // namespace orvelin::test
