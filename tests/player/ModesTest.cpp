/*
 * Checks the picture's geometry and the player's switchable modes: aspect, language, quality, kind
 * of bar, captions, posters and scrub preview. The VideoFit tests call the calculation directly,
 * with sizes worked out by hand. The others work on a player that is already started, change a
 * mode through a button or the shell, and read the result from the video's rectangle, the status
 * or the next opening. A new start() within a test stands for another run or another set-up.
 */
#include "ShellTest.h"
#include "platform/media/BarButton.h"
#include "platform/media/PosterElement.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/ScrubHint.h"
#include "player/VideoArea.h"
#include "player/VideoFit.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Control = ControlBar::Control;

class Modes : public ShellTest
{
protected:
    // A test that needs another page address or delivery simply calls start() again.
    Modes() { start(); }

    QRect videoRect()
    {
        // The video is given time to take its new place before its geometry is read.
        clock.advance(100ms);
        return shell().findChild<VideoArea *>()->geometry();
    }
};

TEST(VideoFit, HangsFromTheTopPanelAndKeepsClearOfTheRightOne)
{
    const QSizeF stage(960, 540);
    // Panels of 60 above and 300 at the right leave a room of 660 x 480. A 16:9 picture fills the
    // width, 660 * 9 / 16 = 371.25, and a 4:3 one the height, 480 * 4 / 3 = 640, with 10 units on
    // either side.
    EXPECT_EQ(fitVideo(SCALE_MODE_16_9_NDX, stage, {60, 300}), QRectF(0, 60, 660, 371.25));
    EXPECT_EQ(fitVideo(SCALE_MODE_4_3_NDX, stage, {60, 300}), QRectF(10, 60, 640, 480));
    // Zoom is the 4:3 picture times 1.33, here 720 x 540 made 957.6 x 718.2, and it is centred
    // while it is narrower than the room. In the next case 851.2 is wider than 660, so the right
    // edge stays at 660 and the rest runs out at the left.
    EXPECT_EQ(fitVideo(SCALE_MODE_ZOOM_NDX, stage, {}), QRectF(1.2, 0, 957.6, 718.2));
    EXPECT_EQ(fitVideo(SCALE_MODE_ZOOM_NDX, stage, {60, 300}), QRectF(-191.2, 60, 851.2, 638.4));
    // The panels are larger than this stage, and the size is held at 1 x 1 instead of turning
    // negative.
    EXPECT_EQ(fitVideo(SCALE_MODE_STRETCH_NDX, {200, 50}, {60, 300}).size(), QSizeF(1, 1));
}

TEST(VideoFit, APictureThatMissesTheRoomByLessThanAUnitTakesTheWholeRoom)
{
    // 1280 x 720 pixels at 1.28 pixels a unit leave a stage of 1000 x 562 units.
    EXPECT_EQ(fitVideo(SCALE_MODE_16_9_NDX, {1000, 562}, {}), QRectF(0, 0, 1000, 562));
    // 562 * 4 / 3 is 749.33, which misses 750 by less than a unit, so no gap is left at the sides.
    EXPECT_EQ(fitVideo(SCALE_MODE_4_3_NDX, {750, 562}, {}), QRectF(0, 0, 750, 562));
    // Here 999.11 misses 1002 by nearly three units, so the picture keeps its shape and is
    // centred.
    EXPECT_EQ(fitVideo(SCALE_MODE_16_9_NDX, {1002, 562}, {}), QRectF(13 / 9.0, 0, 8992 / 9.0, 562));
    EXPECT_EQ(fitVideo(SCALE_MODE_ZOOM_NDX, {750, 562}, {}).size(), QSizeF(750, 562) * 1.33);
}

TEST_F(Modes, AspectModesCycleAndAreRememberedForEachChannelAcrossRuns)
{
    watch(1, 100);
    // Four modes in a ring: the first click leads from 2 to 3, and the seventh ends on 1, which is
    // 4:3. On a 960 x 540 stage that is 720 wide, with 120 on either side.
    for (const int expected : {3, 4, 1, 2, 3, 4, 1}) {
        click(bar().button(Control::ScaleMode));
        EXPECT_EQ(status().mediaScaleModeNdx, expected);
    }
    EXPECT_EQ(videoRect(), QRect(120, 0, 720, 540));

    // Another channel gets another mode before the save, so the last check shows that the first
    // channel has kept its own.
    rig->loadGuide(devserver::kTwoLanguageChannel, 1);
    watch(1, 100);
    shell().setScaleMode(SCALE_MODE_STRETCH_NDX);
    shell().saveMiscInfo();

    start();
    watch(1, 100);
    EXPECT_EQ(status().mediaScaleModeNdx, SCALE_MODE_4_3_NDX);
}

TEST_F(Modes, TheVideoMakesRoomForThePanelsAtOnceOrInSteps)
{
    controller().panelsVisible = true;
    shell().setControlPanelOnTop(true);
    EXPECT_EQ(videoRect(), stage.rect());
    shell().setControlPanelOnTop(false);
    EXPECT_EQ(videoRect(), QRect(0, 60, 660, 371));

    controller().panelsVisible = false;
    shell().smoothResizeMediaContainer_(true);
    clock.advance(40ms);
    // After 40 ms the width is 780, on its way from 660 to 960. videoRect() then lets another 100
    // ms pass, in which the rest is done.
    EXPECT_DOUBLE_EQ(shell().getVideoHeight(), 780.0 * 9 / 16);
    EXPECT_EQ(videoRect(), stage.rect());
}

TEST_F(Modes, QuickLanguageChangesMakeOneReloadThreeSecondsBack)
{
    controller().item.audioCount = 2;
    watch(1, 100);
    // With two languages, three presses end on the second one, index 1. They must cost one reload
    // in all, hence two openings with the first.
    for (int press = 0; press < 3; ++press)
        click(bar().button(Control::AudioLang));
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(engine.openCount, 2);
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 97);
    EXPECT_EQ(lastOpening().miscPars & 0xFF, 0x20 | MISCPARS_CLICKTYPE_LANG_CHANGE);
    // The shift binds tighter than &, so this reads bits 16 to 23 of the mode.
    EXPECT_EQ(lastOpening().sessionMode >> 16 & 0xFF, 1U);
    EXPECT_EQ(bar().button(Control::AudioLang)->text(), u"EN"_s);

    // A channel with a single language does not reset the choice made before.
    controller().item.audioCount = 1;
    rig->loadGuide(devserver::kSdChannel, 1);
    watch(1, 100);
    EXPECT_EQ(shell().getAudioLangNdx(), 1);
}

TEST_F(Modes, ALanguageSetDuringALoadDoesNotLoseIt)
{
    start(Delivery::Progressive);
    rig->play(1, 100);
    // Late enough for the load to be under way, too early for it to play. The new load must keep
    // second 100 and not go three seconds back, as it would during playback.
    clock.advance(30ms);
    shell().setAudioLang(1, false);
    ASSERT_TRUE(playsAnew());
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 100);
}

TEST_F(Modes, TheQualityButtonShowsThePartnerThatNowPlays)
{
    watch(1, 100);
    click(bar().button(Control::SdMode));
    EXPECT_EQ(bar().button(Control::SdMode)->text(), u"SD/HD"_s);
    controller().partners = {{.upChannelID = 5}};
    click(bar().button(Control::SdMode));
    EXPECT_EQ(bar().button(Control::SdMode)->text(), u"HD"_s);
}

TEST_F(Modes, ANewKindOfBarRestartsTheStreamAndKeepsTheVolume)
{
    watch(1, 100);
    mediaPlayer().setVolume(0.4);
    // Called once with the settings unchanged, before the size of the buttons makes it a different
    // bar.
    shell().refreshControlBar();
    controller().settings.controlButtonSizeVar = PlayerSettingsVO::CTRL_BTN_SIZEVAR_2X;
    shell().refreshControlBar();
    EXPECT_TRUE(status().playing());

    const int tall = shell().getControlBarHeight();
    controller().settings.controlButtonSizeVar = PlayerSettingsVO::CTRL_BTN_SIZEVAR_1X;
    shell().refreshControlBar();
    EXPECT_LT(shell().getControlBarHeight(), tall);
    clock.advance(130ms);
    // The sound is off while the stream restarts, and the chosen 0.4 is back once it plays.
    EXPECT_EQ(engine.volume, 0);
    ASSERT_TRUE(until([&] { return status().playing(); }));
    EXPECT_EQ(lastOpening().sequence, rig->startOf(1) + 97);
    EXPECT_EQ(engine.volume, 0.4);
}

TEST_F(Modes, TheBarHidesDuringPlaybackUnlessPinnedOrPaused)
{
    watch(1, 100);
    // Four seconds are longer than the bar stays up by itself during playback.
    const auto staysUp = [&] {
        clock.advance(4s);
        return shell().isControlBarVisible();
    };
    EXPECT_FALSE(staysUp());
    // The second argument pins the bar when it is shown and releases it when it is hidden.
    shell().showControlBar(true, true);
    EXPECT_TRUE(staysUp());
    shell().showControlBar(false, true);
    EXPECT_FALSE(staysUp());
    ASSERT_TRUE(until([&] { return status().playing(); }));
    shell().togglePlayerPause();
    EXPECT_TRUE(staysUp());
}

TEST_F(Modes, ACaptionWaitsOutAPauseWhoeverBeginsOrEndsIt)
{
    VideoOverlays &overlays = core().videoOverlays;
    const std::function<void()> byKey = [&] { shell().togglePlayerPause(); };
    const std::function<void()> byButton = [&] { bar().button(Control::PlayPause)->click(); };
    // The pairs are crossed: what the key pauses the button resumes, and the other way round.
    for (const auto &[pause, resume] : {std::pair{byKey, byButton}, {byButton, byKey}}) {
        watch(1, 100);
        overlays.showCCInfo(u"Hello"_s, {}, 2s);
        pause();
        // Five seconds of pause would outlast the caption's two, so it must still be there. After
        // resuming it has to go within three.
        clock.advance(5s);
        EXPECT_NE(overlays.caption(), nullptr);
        resume();
        EXPECT_TRUE(until([&] { return !overlays.caption(); }, 3s));
    }
}

TEST_F(Modes, OpenPanelsCloseSevenSecondsIntoPlayback)
{
    shell().setAutoClosePanelsOnPlaying(true);
    controller().panelsVisible = true;
    watch(1, 100);
    ASSERT_TRUE(until([&] { return controller().count("hidePanels") == 1; }));
    EXPECT_NEAR(mediaPlayer().streamTime(), 7, 0.3);
}

TEST_F(Modes, APosterIsScaledByItsNameAndStaysUntilPlayback)
{
    // The last letter before the extension picks the mode, and a name without such a letter is
    // zoomed.
    const std::pair<const char *, ScaleMode> cases[] = {{"a/adS.png", ScaleMode::Stretch},
                                                        {"adl.jpg", ScaleMode::Letterbox},
                                                        {"adn.jpg", ScaleMode::None},
                                                        {"posters", ScaleMode::Zoom}};
    for (const auto &[address, mode] : cases) {
        shell().processPoster(QLatin1String(address));
        const auto posters = shell().findChildren<PosterElement *>();
        // A new poster takes the place of the last one and does not join it.
        ASSERT_EQ(posters.size(), 1);
        EXPECT_EQ(posters.first()->scaleMode(), mode);
    }
    watch(1, 100);
    EXPECT_EQ(shell().findChild<PosterElement *>(), nullptr);
}

TEST_F(Modes, ThePagesPosterShowsOnlyWhileThePlayerWaitsForAnOrder)
{
    for (const bool autoPlay : {true, false}) {
        start(Delivery::OwnProtocol, u"https://tv.example/?poster=start.png"_s);
        mediaPlayer().setAutoPlay(autoPlay);
        // With a silent server the player gets its play trait but no picture, so the poster can
        // only depend on auto play.
        service.mainServer.staySilent();
        rig->play(1, 100);
        ASSERT_TRUE(until([&] { return shell().getPlayTrait(); }));
        EXPECT_EQ(shell().findChild<PosterElement *>() == nullptr, autoPlay);
    }
}

TEST_F(Modes, TheScrubHintGetsAPreviewWhereTheRuntimeAllowsIt)
{
    engine.accelerated = true;
    watch(1, 100);
    EXPECT_FALSE(bar().scrubBar().hasPreviewFunction());

    // The old player goes first, since make_unique would otherwise build the new one beside it.
    rig.reset();
    rig = std::make_unique<PlayerRig>(core(), service, engine, Delivery::OwnProtocol, u"WIN"_s);
    watch(1, 100);
    hover(&bar().scrubBar());
    ASSERT_TRUE(until([&] { return stage.findChild<ScrubHint *>()->hasPreview(); }));
    // The hover is expected to ask for second 900 of the programme, give or take three.
    EXPECT_NEAR(waitForRequest(service.mainServer, devserver::RequestKind::Preview).sequence,
                rig->startOf(1) + 900, 3);
    screenshot(u"player-preview"_s);
}

} // namespace
} // namespace orvelin::test
