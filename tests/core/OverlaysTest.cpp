#include "core/PopUpUtils.h"
#include "core/overlays/JexCCScreen.h"
#include "core/overlays/JexPlayerInfoScreen.h"
#include "core/overlays/JexSplashProgress.h"
#include "core/overlays/JexSplashScreen.h"
#include "core/widgets/Spinner.h"
#include "platform/ui/Icons.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"

#include <QGuiApplication>

namespace orvelin::test {
namespace {

class Busy : public CoreTest
{
protected:
    AfterSplash counted()
    {
        return {&stage, [this] { ++runs; }};
    }

    BusyOverlays &busy = core().busy;
    int runs = 0;
};

TEST_F(Busy, ThePendingFunctionRunsOnceAtItsTimeOrAtTheHide)
{
    busy.showGlobalSplash({.afterFn = counted()});
    clock.advance(49ms);
    EXPECT_EQ(runs, 0);
    clock.advance(1ms);
    busy.hideGlobalSplash();
    EXPECT_EQ(runs, 1);

    busy.showGlobalSplash({.afterFn = {&stage, [this] { runs += busy.splash() ? 1 : 100; }}});
    busy.hideGlobalProgress();
    EXPECT_EQ(runs, 1);
    busy.hideGlobalSplash();
    EXPECT_EQ(runs, 2);
    clock.advance(1s);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(Busy, OnlyAMessageReplacesTheSplash)
{
    busy.showGlobalSplash({.afterFn = counted(), .modal = false});
    const JexSplashScreen *first = busy.splash();
    EXPECT_EQ(first->size(), QSize(72, 70));
    busy.showGlobalSplash({.afterFn = counted()});
    EXPECT_EQ(busy.splash(), first);
    EXPECT_FALSE(stage.popUps().topMostModal());

    busy.showGlobalSplash({.msgKey = u"alert.header.error"_s, .showSpinner = false});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(busy.splash()->message(), u"Error"_s);
    EXPECT_FALSE(busy.splash()->showsSpinner());
    EXPECT_EQ(stage.popUps().all().size(), 1);
    clock.advance(50ms);
    EXPECT_EQ(runs, 2);
}

TEST_F(Busy, ThePendingFunctionMayHideOrReplaceTheSplash)
{
    busy.showGlobalSplash({.afterFn = {&stage, [this] { busy.hideGlobalSplash(); }}});
    busy.hideGlobalSplash();
    EXPECT_FALSE(PopUpUtils::hasVisiblePopups());

    busy.showGlobalSplash({.afterFn = {&stage, [this] { busy.showGlobalSplash({u"Next"_s}); }}});
    busy.hideGlobalSplash();
    ASSERT_TRUE(busy.splash());
    EXPECT_EQ(busy.splash()->message(), u"Next"_s);
}

TEST_F(Busy, ThePendingFunctionLapsesWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    busy.showGlobalSplash({.afterFn = {owner.get(), [this] { ++runs; }}});
    owner.reset();
    clock.advance(1s);
    EXPECT_EQ(runs, 0);
}

TEST_F(Busy, OverlaysLeaveAfterFiftySecondsAndComplainOnlyIfAsked)
{
    busy.showGlobalSplash();
    clock.advance(50s);
    EXPECT_FALSE(PopUpUtils::hasVisiblePopups());

    const SignalLog confirmed(&busy, &BusyOverlays::stallConfirmed);
    busy.showGlobalSplash({.msgOnTimeout = true});
    clock.advance(50s);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(dismissBox(), u"Connection error #71. "_s);
    EXPECT_EQ(confirmed.count(), 1);

    busy.showGlobalProgress(40, {}, true);
    EXPECT_EQ(busy.progress()->progress(), 0);
    busy.showGlobalProgress(40);
    EXPECT_EQ(busy.progress()->progress(), 40);
    clock.advance(50s);
    EXPECT_EQ(dismissBox(), u"Connection error #72. "_s);
}

TEST_F(Busy, ASplashRemovedBySomeoneElseLeavesNothingBehind)
{
    busy.showGlobalSplash({.msgOnTimeout = true});
    PopUpUtils::closeAllPopups();
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    busy.hideGlobalSplash();
    clock.advance(60s);
    EXPECT_FALSE(PopUpUtils::hasVisiblePopups());
}

TEST_F(Busy, TheSpinnersLightCirclesClockwiseAndFades)
{
    Spinner spinner({.size = 30, .numTicks = 5, .tickWidth = -1, .speed = 500ms, .fadeSpeed = 1ms},
                    &stage);
    const Tick &second = spinner.ticks()[1];
    EXPECT_EQ(second.lineWidth(), 3);
    EXPECT_GT(second.line().x2(), 15);
    clock.advance(50ms);
    spinner.play();
    clock.advance(50ms);
    EXPECT_DOUBLE_EQ(second.opacity(), 1);
    clock.advance(150ms);
    EXPECT_DOUBLE_EQ(second.opacity(), 0.55);
    spinner.stop();
    EXPECT_FALSE(spinner.isVisible());
}

class OnVideo : public CoreTest
{
protected:
    OnVideo()
    {
        bar->resize(800, 64);
        guide->resize(300, 400);
    }

    VideoOverlays &overlays = core().videoOverlays;
    QWidget *bar = open(new QWidget, Modality::Modeless);
    QWidget *guide = open(new QWidget, Modality::Modeless);
    QIcon icon = Icons::glyph("fast_forward");
};

TEST_F(OnVideo, ActionsKeepClearOfVisiblePanels)
{
    overlays.showPlayerAction(icon, u"+30"_s, bar);
    EXPECT_EQ(overlays.playerAction()->pos(), QPoint(10, 64));
    overlays.hidePlayerAction();

    overlays.updatePlayerActionFFRW(icon, bar, guide, 0, 960);
    EXPECT_FALSE(overlays.playerAction());
    overlays.updatePlayerActionFFRW(icon, bar, guide, 65, 960);
    const JexPlayerInfoScreen *box = overlays.playerAction();
    EXPECT_EQ(box->pos() + QPoint(box->width(), 0), QPoint(650, 74));
    EXPECT_EQ(box->position(), JexPlayerInfoScreen::POS_TOP_RIGHT);

    bar->hide();
    overlays.showPlayerAction(icon, u"-10"_s, bar);
    EXPECT_EQ(overlays.playerAction()->pos(), QPoint(10, 10));
}

TEST_F(OnVideo, WindingOnlyChangesTheTextAndLastsAMinuteAtMost)
{
    overlays.showPlayerAction(icon, u"+30"_s);
    overlays.updatePlayerActionFFRW(icon, bar, guide, 65, 960);
    EXPECT_EQ(overlays.playerAction()->info(), u"   01:05"_s);
    clock.advance(1s);
    EXPECT_FALSE(overlays.playerAction());

    overlays.updatePlayerActionFFRW(icon, bar, guide, 65, 960);
    clock.advance(59s);
    EXPECT_TRUE(overlays.playerAction());
    clock.advance(1s);
    EXPECT_FALSE(overlays.playerAction());
}

TEST_F(OnVideo, ChannelInformationIsRefilledInPlace)
{
    overlays.showChannelInfo(icon, u"20:30"_s, u"03-15"_s, u"News"_s, 0, 500, 960, 4s);
    clock.advance(3s);
    overlays.showChannelInfo(icon, u"21:00"_s, u"03-15"_s, u"Film"_s, 0, 100, 960, 4s);
    clock.advance(3s);
    ASSERT_TRUE(overlays.channelInfo());
    EXPECT_EQ(overlays.channelInfo()->geometry(), QRect(0, 430, 960, 70));
    EXPECT_EQ(overlays.channelInfo()->info(), u"Film"_s);
    clock.advance(1s);
    EXPECT_FALSE(overlays.channelInfo());
}

TEST_F(OnVideo, ACaptionShowsThreeLinesAndWaitsThroughAPause)
{
    overlays.showCCInfo(u"1<br>2<br>3<br/>3<br>4<br>5"_s, {20, 450, 500, 900}, 3s);
    overlays.showCCInfo(u" "_s, {}, 1s);
    EXPECT_EQ(overlays.caption()->info(), u"3<br/>3<br>4<br>5"_s);
    EXPECT_EQ(overlays.caption()->geometry(), QRect(0, 400, 900, 100));
    EXPECT_EQ(stage.popUps().all().first(), overlays.caption());

    overlays.resizeCCInfo({20, 300, 400, 600});
    clock.advance(2s);
    EXPECT_EQ(overlays.caption()->geometry(), QRect(0, 260, 600, 80));

    overlays.pausePlayCCInfo(true);
    clock.advance(20s);
    overlays.pausePlayCCInfo(false);
    clock.advance(2999ms);
    EXPECT_EQ(overlays.getCCInfoHeight(), 80);
    clock.advance(1ms);
    EXPECT_EQ(overlays.getCCInfoHeight(), 0);
}

} // namespace
} // namespace orvelin::test
