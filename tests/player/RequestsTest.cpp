/*
 * Checks the values behind a play request by exact numbers and strings: packed flag words, request
 * offsets, stream addresses and the choice of server by a recording's age. The status tests at the
 * end run against a hand-driven clock, so their seconds pass through advance() and no real time is
 * waited for.
 */
#include "account/UserInfoVO.h"
#include "core/PlayerSettingsVO.h"
#include "platform/host/Capabilities.h"
#include "platform/ui/CursorStack.h"
#include "player/CurrentRequest.h"
#include "player/PlayRequestVO.h"
#include "player/PlaybackStatus.h"
#include "player/PlayerParsVO.h"
#include "player/StreamAddresses.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

TEST(PlayRequest, EachSetterWritesOnlyItsOwnBits)
{
    PlayRequestVO request{PlayingItemVO()};
    request.setOtherFlags(true, false, 4);
    EXPECT_EQ(request.miscPars, 0x4100U);
    // 17 ends up as 1 in the lowest hex digit. Language 3 takes the next digit, the two switches
    // are 0x100 and 0x200, and the last argument fills the top digit, which together gives 0x7231.
    request.setClickType_(17);
    request.setLangNdx(3);
    request.setOtherFlags(false, true, 7);
    EXPECT_EQ(request.miscPars, 0x7231U);
    request.setLangNdx(16);
    EXPECT_EQ(request.miscPars, 0x7201U);
}

TEST(PlayRequest, AnEmptiedItemKeepsItsChannel)
{
    PlayingItemVO item;
    item.setBase(4, 1, 2);
    const PlayingItemVO empty = item;
    // Both offsets add up to the start second, 600 + 120 = 720, whether given as text or as a
    // number. The huge duration checks that the next start does not wrap round to a negative
    // value.
    item.init(ValueRecord{{u"START_OFFSET"_s, "600"},
                          {u"DURATION"_s, 1e18},
                          {u"BM_OFFSET"_s, 120},
                          {u"TIME_STR"_s, "2024-03-14 20:30:00"}});
    EXPECT_EQ(item.startTime.time(), QTime(20, 30));
    EXPECT_EQ(PlayRequestVO(item).startSecond(), 720);
    EXPECT_GT(PlayRequestVO(item).nextItemStartPos, 600);
    item.init();
    EXPECT_EQ(item, empty);
}

TEST(CurrentRequest, WithoutARequestEveryVerbDoesNothing)
{
    CurrentRequest current;
    auto next = std::make_shared<PlayRequestVO>(PlayingItemVO());
    current.seekTo(90);
    current.passInto(next);
    current.seekTo(90, next);
    current.moveStart(5);
    EXPECT_FALSE(current);
    EXPECT_EQ(next->itemStartTimeOffset, 0);

    current.replace(PlayRequestVO{PlayingItemVO()});
    // Passing into null must leave the held request in place.
    current.passInto(nullptr);
    ASSERT_TRUE(current);
    EXPECT_FALSE(current.is(next.get()));
}

TEST(CurrentRequest, AHolderSeesChangesInPlaceButKeepsARequestThatWasReplaced)
{
    CurrentRequest current;
    current.replace(PlayRequestVO{PlayingItemVO()});
    const std::shared_ptr<const PlayRequestVO> held = current.hold();
    current.moveStart(42);
    // seekTo sets the offset and does not add to it: 100, not 142.
    current.seekTo(100);
    EXPECT_EQ(held->itemStartTimeOffset, 100);
    EXPECT_FALSE(held->requestLive);

    current.replace(PlayRequestVO{PlayingItemVO()});
    current.moveStart(7);
    EXPECT_EQ(held->itemStartTimeOffset, 100);
    EXPECT_EQ(current->itemStartTimeOffset, 7);
}

TEST(StreamAddresses, AreExactToTheCharacter)
{
    // 1000 and 500 appear as their sum 1500, and 500 alone as hex 1f4. In p1 the sum is added to
    // the time digits, 161733 + 1500 = 163233, and the number in front is the length of date and
    // time less 11, here 12 - 11 = 1.
    StreamAddresses a{u"s:81"_s, u"052715-161733.flv"_s, 1000, u"SID"_s, 500};
    EXPECT_EQ(a.progressive({100000, 7, 16386}, u"TOK"_s),
              u"http://s:81/h4_!1f4.f4v?p1=1052715163233TOK(1500_7.16386&p2=100000&p3=0&p4=SID)"_s);
    EXPECT_EQ(
        a.hls({60, 7, 2}, 3, u"KEY"_s),
        u"http://s:81/chnk_!1f4.m3u8?p1=052715-161733&p2=60&p3=3&p4=KEY&p5=1500_7.2&p6=SID"_s);
    // Halves round up: 371.5 becomes 372 and, in the report below, 60.5 becomes 61. The closing
    // space and exclamation mark are part of the addresses.
    EXPECT_EQ(
        a.snapshot(61.25, 2, {660, 371.5}, 35, u"TOK"_s),
        u"http://s:81/snp2_!1f4.f4v?p1=052715-161733&p2=61.25&p3=2.660.372&p4=TOK&p5=1500_35&p6=SID "_s);
    EXPECT_EQ(a.report(60.5, u"U"_s, 1000),
              u"http://s:81/uant_!1f4.f4v?p1=052715-161733&p2=61&p3=U1000&p5=1500&p6=SID!"_s);

    // The addition drops the leading zero, 061733 + 1500 = 63233, so 11 characters remain and the
    // number in front is 0. For the name x below, x1500 has 5 characters, hence -6.
    a.fileName = u"052715-061733.flv"_s;
    EXPECT_EQ(a.preview(90, 35, u"TOK"_s),
              u"http://s:81/1.3_!1f4.f4v?p1=005271563233TOK(1500_35&p2=90&p3=0&p4=SID)"_s);
    EXPECT_EQ(a.preview(90, 35, {}), QString());
    a.fileName = u"x"_s;
    EXPECT_TRUE(a.progressive({}, u"TOK"_s).contains("?p1=-6x1500TOK("_L1));
}

class SessionParameters : public testing::Test
{
protected:
    SessionParameters()
    {
        settings.resourceServer1_1 = u"main"_s;
        settings.resourceServer1_2 = u"alt"_s;
        settings.resourceServer1_S1 = u"suppl"_s;
        settings.resourceServer3 = u"second"_s;
        settings.resourceServer5 = u"third"_s;
        settings.resourceServer6 = u"third-alt"_s;
    }

    PlayerSettingsVO settings{Capabilities()};
    UserInfoVO user;
    const QDateTime now{QDate(2024, 1, 2), QTime(12, 0)};
};

TEST_F(SessionParameters, TheModeWordCarriesUserFlagsLanguageAndBuffer)
{
    user.setAsSubscribed();
    user.itemQty = 1;
    EXPECT_EQ(PlayerParsVO(settings, user).sessionMode, 4387);
    // The second argument fills the top byte: 45 * 2^24 + 4387 = 754979107.
    EXPECT_EQ(PlayerParsVO(settings, user).combinedSessionMode(1, 45), 754979107);

    user.setIsIpMultisession(true);
    settings.justKeyFrames_ = true;
    EXPECT_EQ(PlayerParsVO(settings, user).combinedSessionMode(3, 1), 0x010211F3);
}

TEST_F(SessionParameters, TheTierFollowsTheRecordingsAgeAcrossNewYear)
{
    PlayerParsVO pars(settings, user);
    // 3 December is 30 days back and still on the first tier, 3 November is 60 and still on the
    // second. The year digits do not count: 010223 passes for today, and 0103, a day ahead of now,
    // for last year's.
    const std::pair<const char *, const char *> cases[] = {
        {"0102", "main"},   {"1231", "main"},  {"1203", "main"},  {"1202", "second"},
        {"1103", "second"}, {"1102", "third"}, {"0103", "third"},
    };
    for (const auto &[day, server] : cases)
        EXPECT_EQ(pars.getResourceServer(QLatin1String(day) + "23-000000.flv"_L1, now), server)
            << day;
}

TEST_F(SessionParameters, SwapsGoRoundTheTiersServers)
{
    PlayerParsVO pars(settings, user);
    const auto round = [&](const QString &file, int swaps) {
        QStringList servers{pars.getResourceServer(file, now)};
        while (swaps--) {
            pars.swapResources();
            servers.append(pars.getResourceServer(file, now));
        }
        return servers.join(u' ');
    };
    // The round runs to the third server and back, so alt comes up at each odd swap. The same
    // object then starts at the first server of another tier, despite the five swaps already made.
    EXPECT_EQ(round(u"0102"_s, 5), u"main alt suppl alt main alt"_s);
    EXPECT_EQ(round(u"0601"_s, 2), u"third third-alt third"_s);
}

TEST(PlaybackStatus, TheBusyCursorLastsThreeSecondsAtMost)
{
    test::ManualClock clock;
    CursorStack cursors;
    PlaybackStatus status(cursors);
    status.setBusyCursor();
    clock.advance(2s);
    // A repeated call must not extend the first: the cursor goes at 3 s, not at 5.
    status.setBusyCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    clock.advance(1s);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(PlaybackStatus, TheMemoryWatchAlertsOnceAfterItsGraceUnlessDisarmed)
{
    test::ManualClock clock;
    CursorStack cursors;
    PlaybackStatus status(cursors);
    constexpr qint64 kMoreThanAnyMachineHas = qint64(1) << 40;
    int alerts = 0;
    status.startTrackingResources(kMoreThanAnyMachineHas, 10s, [&] { ++alerts; });
    clock.advance(10s);
    EXPECT_EQ(alerts, 0);
    clock.advance(10s);
    EXPECT_EQ(alerts, 1);

    status.startTrackingResources(kMoreThanAnyMachineHas, 10s, [&] { ++alerts; });
    // Zero time and an empty callback disarm the watch set just before; otherwise the count would
    // reach 2.
    status.startTrackingResources(kMoreThanAnyMachineHas, 0s, {});
    clock.advance(20s);
    EXPECT_EQ(alerts, 1);
}

} // namespace
} // namespace orvelin
