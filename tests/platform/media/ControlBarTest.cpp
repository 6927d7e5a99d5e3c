/*
 * Drives control bars with simulated clicks, drags and hovering against a player on a fake engine,
 * and checks what they do themselves, what they raise as requests and what they paint. The fixture
 * loads a programme, and add() puts bars on the stage that all share that one player, so an action
 * on one bar changes the state that the others show. Time passes through the fixture's clock,
 * which moves playback, hiding and the knob. Paint events are delivered only when a case processes
 * them, so the painting cases do so before they count or compare. A last case reads a player
 * configuration from page arguments.
 */
#include "platform/media/ControlBarElement.h"

#include "platform/base/Texts.h"
#include "platform/media/BarButton.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/ScrubHint.h"
#include "platform/media/TimeDisplay.h"
#include "platform/media/VideoStream.h"
#include "platform/ui/Downscale.h"
#include "platform/ui/PaintCache.h"
#include "support/base/SignalLog.h"
#include "support/media/FakeEngine.h"
#include "support/media/Flv.h"
#include "support/ui/PaintCounter.h"
#include "support/ui/StageTest.h"

#include <QTest>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

using Control = ControlBar::Control;
using testing::DoubleNear;
using testing::ElementsAre;

class ControlBarTest : public test::StageTest
{
protected:
    // Sets up a programme of 3600 seconds whose position is 900 seconds ahead of the media's own
    // time, so that playback starts a quarter of the way along, at 900 / 3600 = 0.25. The media
    // must be set before bytes can be appended to its stream.
    ControlBarTest()
    {
        player.setSpecDuration(3600);
        player.setPositionHook([](double time) { return 900 + time; });
        player.setMedia(test::flv::fedElement());
        QByteArray bytes = test::flv::header();
        for (int second = 0; second < 20; ++second)
            bytes += test::flv::blankSecond(second);
        player.media()->netStream()->appendBytes(bytes);
        clock.advance(500ms);
    }

    // Stacks the bars upwards from the foot of the stage, 8 units apart: the first, of height h,
    // has its top at 540 - h - 8, and the next goes above that. The returned reference stays good
    // as more bars are added, because the vector moves its pointers and not the elements.
    ControlBar &add(ControlBarKind kind, int width = 960, qreal scale = 1)
    {
        elements.push_back(std::make_unique<ControlBarElement>(
            kind, BarLook::of(kind, scale, false, {}), player, ChromeAssets(), &stage));
        ControlBarElement &element = *elements.back();
        bottom -= element.height() + 8;
        element.setGeometry(0, bottom, width, element.height());
        element.show();
        return element.bar();
    }

    test::FakeEngine engine;
    MediaPlayer player{engine};
    // Declared after the player, so that the bars are destroyed before the player they were given.
    std::vector<std::unique_ptr<ControlBarElement>> elements;
    int bottom = 540;
};

TEST_F(ControlBarTest, PausesAndMutesByItselfAndRaisesTheRest)
{
    ControlBar &bar = add(ControlBarKind::DoubleRed);
    const test::SignalLog requests(&bar, &ControlBar::requested);
    for (const Control control : {Control::PlayPause, Control::Mute, Control::JumpBack10s,
                                  Control::AudioLang, Control::Bookmark}) {
        test::click(bar.button(control));
    }
    EXPECT_EQ(player.state(), MediaPlayerState::Paused);
    EXPECT_EQ(engine.volume, 0);
    // Play and mute were carried out by the bar, and the language button raised nothing, as no
    // languages had been given to it yet.
    EXPECT_THAT(requests.entries(), ElementsAre(Control::JumpBack10s, Control::Bookmark));

    // Once there are languages to choose from, the same button does raise its request.
    bar.showAudioLang(2, true, {u"lt"_s, u"ru"_s});
    test::click(bar.button(Control::AudioLang));
    EXPECT_EQ(requests.last(), Control::AudioLang);
    EXPECT_EQ(bar.button(Control::AudioLang)->text(), u"RU"_s);
}

TEST_F(ControlBarTest, WithNothingLoadedThePlayButtonIsARequest)
{
    ControlBar &bar = add(ControlBarKind::DoubleRed);
    const test::SignalLog requests(&bar, &ControlBar::requested);
    // Stopping leaves the media in place, so the button can start it again without asking anyone.
    player.stop();
    test::click(bar.button(Control::PlayPause));
    EXPECT_TRUE(requests.entries().isEmpty()) << "a stop that a load follows";
    EXPECT_EQ(player.playState(), PlayState::Playing) << "the bar plays it itself";

    // With the media gone and the bar told so, there is nothing to play and the click is passed
    // on.
    player.setMedia(nullptr);
    bar.showNothingLoaded();
    test::click(bar.button(Control::PlayPause));
    EXPECT_THAT(requests.entries(), ElementsAre(Control::PlayPause));
}

TEST_F(ControlBarTest, TheScrubBarTellsClicksFromDragsAndKeepsThemWithinTheProgramme)
{
    ControlBar &bar = add(ControlBarKind::DoubleRed);
    ScrubBar &scrub = bar.scrubBar();
    EXPECT_EQ(bar.timeDisplay().text(), u"15:00 / 1:00:00"_s);
    const test::SignalLog clicks(&scrub, &ScrubBar::trackClicked);
    const test::SignalLog drags(&scrub, &ScrubBar::scrubberEnd);

    test::click(&scrub);
    clock.advance(1s);
    // The tolerance allows for the click landing on a whole pixel near the middle.
    EXPECT_THAT(clicks.entries(), ElementsAre(DoubleNear(0.5, 0.002)));
    // Nothing here carries out the seek, yet the knob stays where it was clicked for as long as
    // the target stands. Clearing it lets the knob go back to the player's position, at most
    // 901.75 / 3600, or about 0.2505.
    EXPECT_NEAR(scrub.fraction(), 0.5, 0.002);
    scrub.clearSeekTarget();
    clock.advance(250ms);
    EXPECT_NEAR(scrub.fraction(), 0.25, 0.002);

    // The release lies far beyond the bar's right end, so the fraction has to be cut to 1.
    QTest::mousePress(&scrub, Qt::LeftButton, {}, {100, 5});
    QTest::mouseMove(&scrub, {5000, 5});
    QTest::mouseRelease(&scrub, Qt::LeftButton, {}, {5000, 5});
    EXPECT_THAT(drags.entries(), ElementsAre(1.0));

    // A bar without width must give 0 rather than divide by it.
    scrub.resize(0, scrub.height());
    EXPECT_EQ(scrub.fractionAt(10), 0);
}

TEST_F(ControlBarTest, TheScrubBarIsRepaintedWhenItsKnobMovesAPixelNotAtEveryStep)
{
    ControlBar &bar = add(ControlBarKind::DoubleRed);
    ScrubBar &scrub = bar.scrubBar();
    // It changes every second, and the bar beneath it is repainted where they meet.
    bar.timeDisplay().hide();
    // Counted where it paints, after the bar's picture has taken what it could.
    const auto *counter = new test::PaintCounter(&scrub);
    // Qt runs the filter installed last first. Installing the cache again after the counter puts
    // it ahead, so the counter sees only the paints that the cache lets through.
    scrub.installEventFilter(bar.findChild<PaintCache *>());
    const double start = scrub.fraction();
    // From the paint that shows it on.
    QCoreApplication::processEvents();
    const int shown = counter->paints();
    // The clock runs 160 × 250 ms = 40 seconds, at most 40 / 3600 of the width, which is under 11
    // pixels on a 960-pixel bar. A repaint at every step would far exceed that.
    for (int step = 0; step < 160; ++step) {
        clock.advance(250ms);
        QCoreApplication::processEvents();
    }
    // In the screen's pixels, which at another scale are not units.
    const double pixels = (scrub.fraction() - start) * scrub.width() * scrub.devicePixelRatioF();
    // Without some real movement the two bounds below would prove little.
    EXPECT_GT(pixels, 4);
    EXPECT_LE(counter->paints() - shown, pixels + 2);
    EXPECT_GE(counter->paints() - shown, pixels - 2);
}

TEST_F(ControlBarTest, ItsPictureFollowsEachChangeThatShows)
{
    ControlBar &bar = add(ControlBarKind::DoubleRed);
    auto *cache = bar.findChild<PaintCache *>();
    ASSERT_NE(cache, nullptr);
    const auto shown = [&] {
        QCoreApplication::processEvents();
        return Downscale::picture(&bar).toImage();
    };
    // Refreshes the cache before taking the picture, which gives the standard that the kept
    // picture is held to.
    const auto drawnAnew = [&] {
        cache->refresh();
        return shown();
    };
    // Mouse events are sent to the stage's window here, so a button's centre has to be given in
    // the stage's coordinates.
    const auto at = [&](Control control) {
        const BarButton *button = bar.button(control);
        return button->mapTo(&stage, button->rect().center());
    };
    const ScrubBar &scrub = bar.scrubBar();
    const QPoint scrubStart = scrub.mapTo(&stage, QPoint(20, scrub.height() / 2));
    QWindow *window = stage.windowHandle();

    // The order matters, as each change starts from the state the last one left: the time is
    // hidden before it is shown, and the button is pressed before the pointer slips off it and
    // returns to let go.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"the time runs on", [&] { clock.advance(1s); }},
        {"the time is hidden", [&] { bar.timeDisplay().hide(); }},
        {"the knob moves on", [&] { clock.advance(6s); }},
        {"the time shows again", [&] { bar.timeDisplay().show(); }},
        {"the pointer rests on a button", [&] { test::hover(bar.button(Control::JumpBack10s)); }},
        {"it moves to another", [&] { test::hover(bar.button(Control::Bookmark)); }},
        {"it holds play down",
         [&] { QTest::mousePress(window, Qt::LeftButton, {}, at(Control::PlayPause)); }},
        {"it slips off the button", [&] { QTest::mouseMove(window, at(Control::JumpBack1m)); }},
        {"it comes back", [&] { QTest::mouseMove(window, at(Control::PlayPause)); }},
        {"it lets go, and the programme pauses",
         [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, at(Control::PlayPause)); }},
        {"it leaves the bar", [&] { QTest::mouseMove(window, QPoint(5, 5)); }},
        {"the programme plays again", [&] { player.play(); }},
        {"the sound is muted", [&] { test::click(bar.button(Control::Mute)); }},
        {"the knob is dragged",
         [&] {
             QTest::mousePress(window, Qt::LeftButton, {}, scrubStart);
             QTest::mouseMove(window, scrubStart + QPoint(40, 0));
             QTest::mouseRelease(window, Qt::LeftButton, {}, scrubStart + QPoint(40, 0));
         }},
        {"the stream turns out live", [&] { bar.scrubBar().faceToLive(true); }},
        {"the quality is known", [&] { bar.showSdMode(2); }},
        {"the language changes", [&] { Texts::setLocale(u"ru_RU"_s); }},
    };
    clock.advance(3s);
    for (const auto &[change, make] : changes) {
        const QImage before = shown();
        make();
        const QImage after = shown();
        // The first check proves that the change is visible at all, the second that no stale part
        // of the old picture was kept. The picture is taken before drawnAnew() refreshes the
        // cache, which would otherwise hide a missed update.
        EXPECT_NE(after, before) << change;
        EXPECT_EQ(after, drawnAnew()) << change;
    }
}

TEST_F(ControlBarTest, HidesWhenLeftAloneAndReturnsForThePointer)
{
    add(ControlBarKind::Desktop);
    ControlBarElement &element = *elements.back();
    element.setAutoHide(true);
    clock.advance(2s);
    // Starts the wait over: the bar still shows 4 seconds in, and goes 3 seconds after this call.
    element.reveal();
    clock.advance(2s);
    EXPECT_TRUE(element.isBarVisible());
    clock.advance(1s);
    EXPECT_FALSE(element.isBarVisible());
    element.reveal();
    EXPECT_TRUE(element.isBarVisible());

    // With hiding by itself turned off, reveal() does not bring back a bar that was hidden on
    // purpose.
    element.setAutoHide(false);
    element.setBarVisible(false);
    element.reveal();
    EXPECT_FALSE(element.isBarVisible());
}

TEST_F(ControlBarTest, NoKindLetsItsControlsOverlapAtAnyWidth)
{
    add(ControlBarKind::DoubleRed).scrubBar().faceToLive(true);
    add(ControlBarKind::DoubleRed, 960, 1.5).adjustForMobile();
    add(ControlBarKind::DoubleLight).setOffered(Control::PostToFb, true);
    add(ControlBarKind::Desktop).showScaleMode(4);
    add(ControlBarKind::DoubleRed, 400);
    add(ControlBarKind::Tablet, 600);
    ControlBar &top = add(ControlBarKind::Smartphone, 550);

    for (const auto &element : elements) {
        // Each child is held against the area taken by those before it and then added, so every
        // pair of those checked is compared once.
        QRegion taken;
        for (const auto *child : element->bar().findChildren<QWidget *>()) {
            if (!child->isVisible() || qobject_cast<const ScrubBar *>(child))
                continue;
            EXPECT_FALSE(taken.intersects(child->geometry()));
            EXPECT_TRUE(element->rect().contains(child->geometry()));
            taken += child->geometry();
        }
        EXPECT_TRUE(element->bar().button(Control::FullScreen)->isVisible());
    }

    test::hover(&top.scrubBar());
    ASSERT_NE(stage.findChild<ScrubHint *>(), nullptr);
    // The middle of 3600 seconds is 30:00, and a pixel to the left of it already reads 29 minutes.
    EXPECT_THAT(stage.findChild<ScrubHint *>()->text().toStdString(),
                testing::MatchesRegex("(29|30):.."));
    test::screenshot(u"control-bars"_s);
}

TEST(PlayerConfiguration, TakesThePagesArgumentsButNoScriptOrNonsense)
{
    const auto configuration = PlayerConfiguration::fromParameters({
        {u"controlBarType"_s, "Tablet"},
        {u"controlBarMode"_s, "sideways"},
        {u"controlBarAutoHideTimeout"_s, "9"},
        {u"tintColor"_s, "0x00ff00"},
        {u"javascriptCallbackFunction"_s, "function(){steal()}"},
    });
    // An unknown mode leaves the bar docked, the timeout is read as seconds and the tint as
    // hexadecimal, while a function's source given as the callback comes out empty.
    EXPECT_EQ(configuration.controlBarType, ControlBarKind::Tablet);
    EXPECT_EQ(configuration.controlBarMode, ControlBarMode::Docked);
    EXPECT_EQ(configuration.controlBarAutoHideTimeout, 9s);
    EXPECT_EQ(configuration.tintColor, QColor(Qt::green));
    EXPECT_TRUE(configuration.javascriptCallbackFunction.isEmpty());
}

} // namespace
} // namespace orvelin
