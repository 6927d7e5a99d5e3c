/*
 * Sends clicks, taps, hovers, remote-control keys and page arguments to the player and checks how
 * the panels, the bar, full screen and the stream answer. Most tests call start() for a fresh
 * player and watch() to get a programme playing, then send input and read the controller's call
 * counts, status() or the last opening. Effects may come late, so a test moves the clock, settles
 * or waits with until() before it reads them. One test works in the physical pixels of a screen
 * named on the command line, where a unit need not be a whole number of pixels.
 */
#include "ShellTest.h"
#include "platform/media/BarButton.h"
#include "platform/media/MediaContainer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Scale.h"
#include "player/ControlBarHost.h"
#include "player/DeviceLink.h"
#include "support/ui/PaintCounter.h"

#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using testing::ElementsAre;

class Input : public ShellTest
{};

/// The touch screen that a run stands for, in physical pixels: the argument --touch-screen=WxH,
/// whose test entry puts the program's scale for that screen in force. Without it, none.
std::optional<QSize> touchScreen()
{
    // The anchors make the whole argument count: --touch-screen=1280x720 gives a size of 1280 by
    // 720, while the same text with anything after the last digit gives none.
    static const QRegularExpression argument(u"^--touch-screen=(\\d+)x(\\d+)$"_s);
    for (const QString &given : QCoreApplication::arguments()) {
        if (const QRegularExpressionMatch match = argument.match(given); match.hasMatch())
            return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return std::nullopt;
}

TEST_F(Input, AClickTogglesThePanelsAndADoubleClickOnlyFullScreen)
{
    start(Delivery::OwnProtocol, u"https://tv.example/"_s);
    controller().panelsVisible = true;
    // With nothing playing, even a click that has had a full second to take effect must leave the
    // panels alone.
    click(&shell());
    clock.advance(1s);
    EXPECT_EQ(controller().count("toggleChannelForm"), 0);

    watch(1, 100);
    click(&shell());
    // The count is read only after some time, so that a toggle held back for a possible second
    // click has been made by then.
    clock.advance(500ms);
    EXPECT_EQ(controller().count("toggleChannelForm"), 1);

    // This point lies 5 units above the lower edge of a stage 540 high, within the 35 units of the
    // bar. The count that stays at 1 below covers this click as well as the double click.
    click(&shell(), QPoint(400, 535));
    doubleClick(&shell());
    clock.advance(1s);
    EXPECT_TRUE(stage.isFullScreen());
    EXPECT_EQ(controller().count("toggleChannelForm"), 1);
    click(bar().button(ControlBar::Control::FullScreen));
    EXPECT_FALSE(stage.isFullScreen());
}

TEST_F(Input, ADeviceHasNoFullScreenSwitch)
{
    // Without a page address the player runs as on a device, so the same double click as in the
    // test above must change nothing.
    start();
    watch(1, 100);
    doubleClick(&shell());
    EXPECT_FALSE(stage.isFullScreen());
    EXPECT_FALSE(bar().button(ControlBar::Control::FullScreen)->isVisible());
}

TEST_F(Input, ThePagesArgumentsConfigureTheChrome)
{
    start(Delivery::OwnProtocol,
          u"https://tv.example/?controlBarType=tablet&controlBarMode=floating"_s);
    EXPECT_FALSE(bar().isFullBar());
    EXPECT_EQ(bar().parentWidget()->width(), stage.width());

    start(Delivery::OwnProtocol,
          u"https://tv.example/?controlBarType=desktop&controlBarAutoHide=false"_s);
    clock.advance(100ms);
    // A bar that never hides takes its 35 units from the video for good, which leaves 505 of 540.
    EXPECT_EQ(shell().getVideoHeight(), 540 - 35);
}

TEST_F(Input, TheChromeWaitsForThePagesSkinButDoesWithoutIt)
{
    // Starts a new player for the query, waits until its bar exists and renders one jump picture,
    // so that skins can be compared by their pixels. An empty query gives the built-in look.
    const auto playPicture = [&](const QString &query) {
        start(Delivery::OwnProtocol, "https://tv.example/"_L1 + query);
        EXPECT_TRUE(until([&] { return shell().findChild<ControlBar *>(); }));
        return shell().getJumDisplayObject(4).pixmap(48).toImage();
    };
    // The skin has to be on the server before the player that names it starts. It swaps one
    // picture for another, so the rendered images must differ.
    service.gateway.publish(u"/skin.json"_s, R"({"playButtonOver": "stop"})");
    const QImage builtIn = playPicture({});
    EXPECT_NE(playPicture(u"?skin=/skin.json"_s), builtIn);
    // A skin that can't be loaded must not hold the bar back: playPicture() still finds one, with
    // the built-in picture.
    EXPECT_EQ(playPicture(u"?skin=/missing.json"_s), builtIn);
}

TEST_F(Input, ASmartphoneWatchesInFullScreenAndStopsOnLeavingIt)
{
    start(Delivery::OwnProtocol, u"https://tv.example/?controlBarType=smartphone"_s);
    // In this layout the bar belongs to full screen: it is hidden before the click, shown after it
    // and hidden again at the end.
    EXPECT_FALSE(shell().isControlBarVisible());
    watch(1, 100);
    click(&shell());
    ASSERT_TRUE(until([&] { return stage.isFullScreen(); }));
    EXPECT_TRUE(shell().isControlBarVisible());

    const auto *picture = shell().findChild<MediaContainer *>();
    click(bar().button(ControlBar::Control::ForcedFit));
    EXPECT_EQ(picture->scaleMode(), ScaleMode::Zoom);

    // Leaving full screen also stops the player and undoes the zoom chosen above. The stop is
    // waited for first, since the other two are read straight after it.
    shell().onFullScreenRequest();
    ASSERT_TRUE(until([&] { return mediaPlayer().playState() == PlayState::Stopped; }));
    EXPECT_EQ(picture->scaleMode(), ScaleMode::Letterbox);
    EXPECT_FALSE(shell().isControlBarVisible());
}

TEST_F(Input, TapsJumpPauseAndToggleByRegion)
{
    start();
    controller().settings.mobileMode_ = 1;
    watch(1, 500);
    // The stage is 960 wide, so its columns meet at 160, 320, 640 and 800, and y = 270 is in the
    // middle row. The four points therefore fall in the four jump columns, from the far left to
    // the far right.
    for (const auto &[x, seconds] : {std::pair{100, -60}, {300, -7}, {700, 30}, {900, 180}}) {
        click(&shell(), QPoint(x, 270));
        // Taken before the wait, because the new opening moves the position. At 2300.4 a jump of
        // -7 gives 2293.4 and so 2293.
        const int target = qRound(position() + seconds);
        ASSERT_TRUE(playsAnew());
        EXPECT_EQ(lastOpening().sequence, target);
    }

    // 400 is below 360, where the bottom row begins, so this tap only switches the bar. The next
    // one goes to the middle, pauses and thereby brings the bar back.
    click(&shell(), QPoint(480, 400));
    EXPECT_FALSE(shell().isControlBarVisible());
    click(&shell());
    EXPECT_TRUE(status().paused());
    EXPECT_TRUE(shell().isControlBarVisible());
    click(&bar(), QPoint(480, bar().height() - 5));
    EXPECT_FALSE(shell().isControlBarVisible());

    click(&shell(), QPoint(480, 50));
    EXPECT_EQ(controller().count("toggleChannelForm"), 1);
    // The eight clicks of this test lead to six calls, so not every click asks for the help.
    EXPECT_EQ(controller().count("showTouchInfoScreen"), 6);
}

// On a screen where a unit is no whole number of pixels, the zones still meet on the lines that
// divide the screen's pixels, and each line belongs to the outer zone.
TEST_F(Input, ATapOnTheLineBetweenTwoZonesIsTheOuterZones)
{
    start();
    QWindow *window = stage.windowHandle();
    const QSize screen = touchScreen().value_or(stage.size());
    if (touchScreen()) {
        // For 1280 x 720 pixels the last argument is 720 / 562.5 = 1.28. Qt reads QT_SCALE_FACTOR
        // when the application starts, so the test can't set the ratio any more and only checks
        // that the run was given the right one.
        const Scale::Result scale = Scale::fit({screen, 1}, screen, screen.height() / 562.5);
        ASSERT_NEAR(window->devicePixelRatio(), scale.pixelRatio, 1e-9)
            << "QT_SCALE_FACTOR is not the factor of " << testing::PrintToString(screen);
        stage.resize(scale.stage);
        settle();
    }
    controller().settings.mobileMode_ = 1;
    watch(1, 500);

    // As the screen reports a tap on that pixel.
    const auto tap = [&](QPoint pixel) {
        // The fraction must survive. At 1.28 pixels a unit, pixel 427 is 333.59 units; cut to 333
        // it would be 426.24, which is pixel 426 and already the neighbouring zone.
        const QPointF local = QPointF(pixel) / window->devicePixelRatio();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Each event comes a full double-click interval after the last, so two taps in a row
            // can't be taken for a double click.
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            // A release reports no button as held but still names the left one as the button that
            // changed.
            qt_handleMouseEvent(window, local, window->mapToGlobal(local),
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::LeftButton, type, {}, QTest::lastMouseTimestamp);
        }
        settle();
    };
    // Finds the region from what the tap sets off: it notes the panel calls, the bar and the
    // position, taps, and then rules out one effect after another. The slow check for a new
    // opening comes last. 0 means that no known effect was seen.
    const auto regionOf = [&](QPoint pixel) {
        const qsizetype forms = controller().count("toggleChannelForm");
        const bool barShown = shell().isControlBarVisible();
        const int from = qRound(position());
        tap(pixel);
        if (controller().count("toggleChannelForm") > forms)
            return TOUCH_REG_TOPMID;
        // Has to come before the look at the bar, since a pause shows the bar too and would pass
        // for a tap in the bottom row. Playback is resumed so that the next case again meets a
        // playing stream.
        if (status().paused()) {
            shell().togglePlayerPause();
            EXPECT_TRUE(until([&] { return status().playing() && !status().paused(); }));
            return TOUCH_REG_MIDMID;
        }
        if (shell().isControlBarVisible() != barShown)
            return TOUCH_REG_BOTMID;
        if (!playsAnew())
            return 0;
        const int jumped = lastOpening().sequence - from;
        return jumped == -60   ? TOUCH_REG_MIDLEFT2
               : jumped == -7  ? TOUCH_REG_MIDLEFT
               : jumped == 30  ? TOUCH_REG_MIDRIGHT
               : jumped == 180 ? TOUCH_REG_MIDRIGHT2
                               : 0;
    };

    const int w = screen.width();
    const int h = screen.height();
    // Each pair holds the pixel on a dividing line and its neighbour one step towards the middle.
    // On 1280 x 720 the columns divide at 213, 426, 854 and 1067 and the rows at 240 and 480, so
    // 426 is still the left zone and 427 the middle. The right and lower lines are measured from
    // the far edge, which keeps both sides alike when the division leaves a remainder.
    const struct
    {
        QPoint pixel;
        int region;
    } cases[] = {
        {{w / 6, h / 2}, TOUCH_REG_MIDLEFT2},      {{w / 6 + 1, h / 2}, TOUCH_REG_MIDLEFT},
        {{w / 3, h / 2}, TOUCH_REG_MIDLEFT},       {{w / 3 + 1, h / 2}, TOUCH_REG_MIDMID},
        {{w - w / 3, h / 2}, TOUCH_REG_MIDRIGHT},  {{w - w / 3 - 1, h / 2}, TOUCH_REG_MIDMID},
        {{w - w / 6, h / 2}, TOUCH_REG_MIDRIGHT2}, {{w - w / 6 - 1, h / 2}, TOUCH_REG_MIDRIGHT},
        {{w / 2, h / 3}, TOUCH_REG_TOPMID},        {{w / 2, h / 3 + 1}, TOUCH_REG_MIDMID},
        {{w / 2, h - h / 3}, TOUCH_REG_BOTMID},    {{w / 2, h - h / 3 - 1}, TOUCH_REG_MIDMID},
    };
    for (const auto &c : cases)
        EXPECT_EQ(regionOf(c.pixel), c.region) << "a tap at " << testing::PrintToString(c.pixel)
                                               << " on " << testing::PrintToString(screen);
}

TEST_F(Input, AHiddenBarLeavesNothingOverThePictureAndThePointerBringsItBack)
{
    start();
    watch(1, 100);
    auto *host = shell().findChild<ControlBarHost *>();
    QWidget *element = bar().parentWidget();
    QWidget *picture = shell().findChild<MediaContainer *>();
    const auto *hostPaints = new PaintCounter(host);
    const auto *elementPaints = new PaintCounter(element);
    // repaint() paints at once, where update() could merge several requests into one, so five
    // rounds really are five frames.
    const auto paintPicture = [&] {
        for (int frame = 0; frame < 5; ++frame)
            picture->repaint();
    };

    shell().showControlBar(false);
    settle();
    ASSERT_FALSE(shell().isControlBarVisible());
    // The host must stay visible here, or the unchanged counts below would prove nothing about
    // what lies over the picture.
    ASSERT_TRUE(host->isVisible()) << "it still plays";
    const int hostBefore = hostPaints->paints();
    const int elementBefore = elementPaints->paints();
    paintPicture();
    EXPECT_EQ(hostPaints->paints(), hostBefore);
    EXPECT_EQ(elementPaints->paints(), elementBefore);

    hover(&shell(), QPoint(480, 500));
    settle();
    EXPECT_TRUE(shell().isControlBarVisible());
    paintPicture();
    // At least five, because the paints of the bar's own return are counted too.
    EXPECT_GE(elementPaints->paints(), elementBefore + 5);
    click(bar().button(ControlBar::Control::PlayPause));
    EXPECT_TRUE(status().paused());
}

TEST_F(Input, TheRemoteControlsKeysBecomeKeysOfTheStage)
{
    QList<std::pair<bool, Key>> keys;
    QObject listener;
    const auto note = [&](KeyEvent &event) { keys.append({event.isDown(), event.key()}); };
    Keys::onDown(&stage, &listener, note);
    Keys::onUp(&stage, &listener, note);

    const DeviceLink device(core());
    // Every text is split at its first space into a code and its argument. The eight events give
    // just four keys: 85 and 4 count on release but not on press, and the last two give nothing.
    for (const char *event : {"KD 88", "KU 90", "KD 85", "KU 85", "KD 4", "KU 4", "KU x", "UPS 0"})
        device.onAneStatus({QString(event).section(u' ', 0, 0), QString(event).section(u' ', 1)});
    EXPECT_THAT(keys, ElementsAre(std::pair(true, Key::Rewind), std::pair(false, Key::FastForward),
                                  std::pair(false, Key::Space), std::pair(false, Key::Back)));

    device.onWinAneStatus({u"SC"_s, u"CW"_s});
    EXPECT_EQ(application.terminations, 1);
}

TEST_F(Input, OnlyTheTelevisionsStoppedBarPlaysTheStoppedItemAgain)
{
    using namespace GlobalConsts;
    // Both ways are held as std::function, so that lambdas of different types can stand in one
    // list.
    const std::function<void()> byKey = [&] { shell().togglePlayerPause(); };
    const std::function<void()> byButton = [&] {
        click(bar().button(ControlBar::Control::PlayPause));
    };
    // The last field is the number of replays expected from two presses, one by key and one by
    // button.
    struct Case
    {
        int style;
        bool showPanel;
        int replays;
    };
    // The guide's own stop before a choice leaves the web layout's bar up as well.
    for (const auto &[style, showPanel, replays] :
         {Case{GUI_STYLE_STB, true, 2}, {GUI_STYLE_STB, false, 2}, {GUI_STYLE_WEB, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "style " << style << ", panel " << showPanel);
        start();
        controller().settings.GUIStyle = style;
        watch(1, 100);
        shell().stopPlayback(showPanel);
        clock.advance(100ms);
        ASSERT_TRUE(bar().isVisible());
        // Counted after the stop, so that only an opening made by the presses could raise it.
        const int loads = engine.openCount;
        for (const auto &press : {byKey, byButton})
            press();
        clock.advance(1s);
        EXPECT_EQ(controller().count("playItemAgain"), replays);
        EXPECT_EQ(engine.openCount, loads) << "the controller makes the request";
    }

    // Playing and paused toggle as ever, and a load on its way is left to come.
    controller().settings.GUIStyle = GUI_STYLE_STB;
    watch(1, 100);
    byButton();
    EXPECT_TRUE(status().paused());
    byKey();
    EXPECT_TRUE(until([&] { return status().playing(); }));
    shell().stopPlayback(true);
    const int loads = engine.openCount;
    // A load is now under way, so the press must neither ask for a replay nor stop the stream from
    // coming.
    rig->play(1, 100);
    byKey();
    EXPECT_TRUE(until([&] { return engine.openCount > loads && status().playing(); }));
    // The last start() was that of the web round, which made no replay, so zero still holds for
    // everything since then.
    EXPECT_EQ(controller().count("playItemAgain"), 0);
}

TEST_F(Input, APageHasNoExtensionToComplainAbout)
{
    start(Delivery::OwnProtocol, u"https://tv.example/"_s);
    watch(1, 100);
    shell().togglePlayerPause();
    shell().stopPlayback(true);
    // Pausing and stopping on a page must both pass without a message box.
    EXPECT_EQ(boxText(), QString());
}

} // namespace
} // namespace orvelin::test
