#include "Journey.h"
#include "core/UserSettings.h"

#include <QImage>

#include <algorithm>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

/// Where a layout's control bar and information box lie on the rig's screen.
struct BarPlaces
{
    /// Between the pause button's two bars, and inside the play button's triangle.
    QPoint buttonCentre;
    /// Right of "0:00 / 0:00": the longer times and the live mark of a playing stream lie here.
    QRect pastStoppedTimes;
    QRect infoBox;
    /// Where the times begin, as far as those of a programme under an hour reach.
    QRect times;
};

constexpr BarPlaces kTelevisionBar{
    {34, 697}, {335, 689, 170, 17}, {30, 578, 480, 66}, {250, 689, 95, 17}};
constexpr BarPlaces kWebBar{{31, 700}, {295, 692, 170, 17}, {30, 578, 480, 66}, {210, 692, 95, 17}};

/// The columns of the full-screen guide's channel strip, programme list and date list where the
/// playing mark is drawn, left of each row's text.
constexpr QRect kTelevisionMarkColumns[] = {
    {44, 120, 26, 560}, {230, 120, 24, 455}, {1070, 120, 26, 560}};
/// The guide panel's list, whose playing row has a bar of this colour in the dark theme.
constexpr QRect kWebGuideList{916, 235, 348, 422};
constexpr QRgb kWebPlayingBar = 0x448EC9;

bool bright(QRgb pixel)
{
    return qGray(pixel) > 128;
}

bool anyBright(const QImage &screen, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (bright(screen.pixel(x, y)))
                return true;
        }
    }
    return false;
}

/// Whether some row of the column holds anything but its own ground: a line whose two ends agree
/// and whose middle does not, over the height of a mark.
bool columnHoldsMark(const QImage &screen, QRect column)
{
    int markedLines = 0;
    for (int y = column.top(); y <= column.bottom(); ++y) {
        const QRgb ground = screen.pixel(column.left(), y);
        if (screen.pixel(column.right(), y) != ground)
            continue;
        for (int x = column.left() + 1; x < column.right(); ++x) {
            if (qAbs(qGray(screen.pixel(x, y)) - qGray(ground)) > 60) {
                ++markedLines;
                break;
            }
        }
    }
    return markedLines >= 6;
}

bool televisionGuideMarks(const QImage &screen)
{
    return std::ranges::any_of(kTelevisionMarkColumns,
                               [&](QRect column) { return columnHoldsMark(screen, column); });
}

bool webGuideMarks(const QImage &screen)
{
    for (int y = kWebGuideList.top(); y <= kWebGuideList.bottom(); ++y) {
        int run = 0;
        for (int x = kWebGuideList.left(); x <= kWebGuideList.right(); ++x)
            run += screen.pixel(x, y) == (kWebPlayingBar | 0xFF000000);
        if (run >= 100)
            return true;
    }
    return false;
}

class StoppedPicture : public Journey
{
protected:
    /// Calls up the bar and the information box, as Up does on the picture.
    void showBar()
    {
        keys({"Up"});
        runFor(700ms);
    }

    /// A playing stream: the pause button, its times and its live mark, and its programme named.
    void expectPlaying(const BarPlaces &places, const char *step)
    {
        SCOPED_TRACE(step);
        showBar();
        const QImage screen = display.grab();
        screenshot(QString("stopped-picture-%1").arg(step));
        EXPECT_FALSE(bright(screen.pixel(places.buttonCentre))) << "a pause button";
        EXPECT_TRUE(anyBright(screen, places.pastStoppedTimes)) << "times and live mark";
        EXPECT_TRUE(anyBright(screen, places.infoBox)) << "the programme named";
    }

    /// Nothing loaded: the play button, "0:00 / 0:00" without a live mark, and no programme. Where
    /// the bar may also stay away, it must at least not show a pause button.
    void expectStopped(const BarPlaces &places, const char *step, bool barShown = true)
    {
        SCOPED_TRACE(step);
        EXPECT_FALSE(counter()) << "a black picture";
        showBar();
        const QImage screen = display.grab();
        screenshot(QString("stopped-picture-%1").arg(step));
        const bool playButton = bright(screen.pixel(places.buttonCentre));
        const bool noBar = screen.pixel(places.buttonCentre + QPoint(0, -8)) == qRgb(0, 0, 0);
        EXPECT_TRUE(playButton || (!barShown && noBar)) << "a play button";
        EXPECT_FALSE(anyBright(screen, places.pastStoppedTimes)) << "no times, no live mark";
        EXPECT_FALSE(anyBright(screen, places.infoBox)) << "no programme named";
    }

    /// Whether the guide on the screen marks a row as playing, as `marks` says of it.
    bool guideMarks(bool (*marks)(const QImage &), const char *step)
    {
        screenshot(QString("stopped-picture-%1").arg(step));
        return marks(display.grab());
    }

    /// Opens the full-screen guide over the picture, looks at its marks and closes it again.
    bool televisionGuideMarksAfterOpening(const char *step)
    {
        keys({"i"});
        runFor(1500ms);
        const bool marks = guideMarks(televisionGuideMarks, step);
        keys({"Escape"});
        runFor(1500ms);
        return marks;
    }

    /// Starts in the web layout and plays the plain channel beside the panels.
    void watchOnTheWeb()
    {
        start({"--page", "https://tv.example/?lang=en", "--screen", "1280x720"});
        waitUntilReady();
        videoArea = QRect(0, 64, 915, 515);
        typeChannel(kPlainChannel);
        ASSERT_TRUE(pictureMoves(kPlainChannel));
    }

    /// Logs in to watch over progressive HTTP from servers that end each stream after a few
    /// seconds. The session status that follows says no more than that the address was checked.
    void watchStreamsThatRunOut(int style)
    {
        rememberLogin(style);
        SettingsModel settings = storedSettings();
        settings.connProtocol4 = SettingsModel::CONN_PROT_HSP;
        settings.connProtocolAutoFind = 0;
        UserSettings(dataDir.path()).saveConfiguration(settings);
        for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
            server->closeAfter(kSecondsBeforeTheEnd);
    }

    /// Plays the plain channel in the set-top-box layout until its stream has run out.
    void watchTheTelevisionRunOut()
    {
        watchStreamsThatRunOut(GUI_STYLE_STB);
        start();
        waitUntilReady();
        typeChannel(kPlainChannel);
        ASSERT_TRUE(pictureMoves(kPlainChannel));
        ASSERT_TRUE(pictureEnds());
    }

    /// Waits until the picture has gone.
    [[nodiscard]] bool pictureEnds()
    {
        const bool ended = waitFor([&] { return !counter(); });
        runFor(1s);
        return ended;
    }

    /// After a while on the plain channel, every stream server refuses and the next channel is
    /// chosen: the bar has a play button, no live mark, and the new programme's duration, the one
    /// that it shows once the servers are back and the channel plays.
    void zapOntoARefusedChannel(const BarPlaces &places, const char *layout)
    {
        runFor(8s);
        expectPlaying(places, QString("%1-zap-playing").arg(layout).toUtf8());
        ASSERT_TRUE(hasLiveMark(display.grab(), places));

        for (StreamServer *server : service.streamServers())
            server->refuse();
        typeChannel(kTwoLanguageChannel);
        QImage refused;
        for (int look = 0; look < 3; ++look) {
            runFor(5s);
            SCOPED_TRACE(look);
            showBar();
            const QImage screen = display.grab();
            screenshot(QString("stopped-picture-%1-zap-refused-%2").arg(layout).arg(look));
            EXPECT_TRUE(bright(screen.pixel(places.buttonCentre))) << "a play button";
            EXPECT_FALSE(hasLiveMark(screen, places));
            refused = durationOn(screen, places);
            EXPECT_FALSE(refused.isNull()) << "a duration";
        }

        for (StreamServer *server : service.streamServers())
            server->heal();
        typeChannel(kTwoLanguageChannel);
        ASSERT_TRUE(pictureMoves(kTwoLanguageChannel));
        expectPlaying(places, QString("%1-zap-healed").arg(layout).toUtf8());
        // Caught while the bar is called up, not while it fades.
        bool sameDuration = false;
        for (int look = 0; look < 3 && !sameDuration; ++look) {
            showBar();
            sameDuration = alike(durationOn(display.grab(), places), refused);
        }
        EXPECT_TRUE(sameDuration) << "the same duration once it plays";
    }

    /// Where the text of the duration in "position / duration" is inked: the third of the words
    /// that spaces part in the row of the times. The bar lets the picture show through, so only
    /// the ink counts.
    static QImage durationOn(const QImage &screen, const BarPlaces &places)
    {
        const QRect row = places.times.adjusted(0, 0, 200, 0);
        const auto inked = [&](int x, int y) { return qGray(screen.pixel(x, y)) > 80; };
        const auto inkedColumn = [&](int x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                if (inked(x, y))
                    return true;
            }
            return false;
        };
        // Wider than any gap between the figures and the colon, narrower than a space.
        constexpr int kSpace = 4;
        QList<QPair<int, int>> words;
        int blank = kSpace;
        for (int x = row.left(); x <= row.right(); ++x) {
            if (!inkedColumn(x)) {
                ++blank;
                continue;
            }
            if (blank >= kSpace)
                words.append({x, x});
            words.last().second = x;
            blank = 0;
        }
        if (words.size() < 3)
            return {};
        QImage ink(words[2].second - words[2].first + 1, row.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x)
                ink.setPixel(x, y, inked(words[2].first + x, row.top() + y) ? 0xFFFFFF : 0);
        }
        return ink;
    }

    /// Whether two inkings are of one text. Where the ground differs, so may the edges of the
    /// strokes: ink counts as matched by ink of the other within a pixel.
    static bool alike(const QImage &one, const QImage &other)
    {
        if (one.isNull() || other.isNull() || one.height() != other.height()
            || qAbs(one.width() - other.width()) > 1)
            return false;
        const auto inked = [](const QImage &image, int x, int y) {
            return image.rect().contains(x, y) && qGray(image.pixel(x, y)) > 0;
        };
        const auto unmatched = [&](const QImage &image, const QImage &against) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    bool near = false;
                    for (int dy = -1; dy <= 1 && !near; ++dy) {
                        for (int dx = -1; dx <= 1 && !near; ++dx)
                            near = inked(against, x + dx, y + dy);
                    }
                    count += inked(image, x, y) && !near;
                }
            }
            return count;
        };
        return unmatched(one, other) + unmatched(other, one) <= 2;
    }

    /// The live mark's red dot, anywhere in the row of the times.
    static bool hasLiveMark(const QImage &screen, const BarPlaces &places)
    {
        const QRect row = places.times.adjusted(0, 0, 300, 0);
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor pixel = screen.pixelColor(x, y);
                if (pixel.red() > 170 && pixel.green() < 90 && pixel.blue() < 90)
                    return true;
            }
        }
        return false;
    }

    static constexpr int kSecondsBeforeTheEnd = 8;

    void enterWrongPin()
    {
        display.input({"type", "0000"});
        keys({"Down", "Return"});
        runFor(1500ms);
        keys({"Return"});
        runFor(1s);
    }
};

TEST_F(StoppedPicture, TheTelevisionBarSaysSoAfterALockedChannelIsRefused)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    expectPlaying(kTelevisionBar, "tv-playing");
    EXPECT_TRUE(televisionGuideMarksAfterOpening("tv-playing-guide"));

    // The PIN dialog closed at once, and then the guide that it leaves behind, which marks the
    // locked channel's programme nowhere.
    typeChannel(kLockedChannel);
    runFor(3s);
    keys({"Escape"});
    runFor(1500ms);
    EXPECT_FALSE(guideMarks(televisionGuideMarks, "tv-closed-guide"));
    keys({"Escape"});
    runFor(1500ms);
    expectStopped(kTelevisionBar, "tv-closed");

    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    expectPlaying(kTelevisionBar, "tv-playing-again");
    EXPECT_TRUE(televisionGuideMarksAfterOpening("tv-playing-again-guide"));

    // A wrong PIN, its message closed, then the dialog and the guide.
    typeChannel(kLockedChannel);
    runFor(3s);
    enterWrongPin();
    keys({"Escape"});
    runFor(1500ms);
    EXPECT_FALSE(guideMarks(televisionGuideMarks, "tv-wrong-pin-guide"));
    keys({"Escape"});
    runFor(1500ms);
    expectStopped(kTelevisionBar, "tv-wrong-pin");
    EXPECT_FALSE(televisionGuideMarksAfterOpening("tv-wrong-pin-reopened-guide"));

    typeChannel(kLockedChannel);
    runFor(3s);
    display.input({"type", service.account().pin});
    keys({"Down", "Return"});
    ASSERT_TRUE(pictureMoves(kLockedChannel));
    expectPlaying(kTelevisionBar, "tv-unlocked");
    EXPECT_TRUE(televisionGuideMarksAfterOpening("tv-unlocked-guide"));

    // The end of a preview stops the player too, and the guide that it opens is closed. The bar
    // stays hidden until something plays.
    typeChannel(kPreviewChannel);
    ASSERT_TRUE(pictureMoves(kPreviewChannel));
    ASSERT_TRUE(waitFor([&] { return !counter(); }));
    runFor(1500ms);
    keys({"Escape"});
    runFor(1500ms);
    expectStopped(kTelevisionBar, "tv-preview-ended", false);
    EXPECT_FALSE(televisionGuideMarksAfterOpening("tv-preview-ended-guide"));
}

TEST_F(StoppedPicture, TheWebBarSaysSoAfterALockedChannelIsRefused)
{
    rememberLogin(GUI_STYLE_WEB);
    ASSERT_NO_FATAL_FAILURE(watchOnTheWeb());
    EXPECT_TRUE(guideMarks(webGuideMarks, "web-playing-guide"));
    // The channel bar and the guide panel go, so that the picture has the screen.
    keys({"i"});
    runFor(1500ms);
    videoArea = QRect();
    expectPlaying(kWebBar, "web-playing");

    typeChannel(kLockedChannel);
    runFor(3s);
    keys({"Escape"});
    runFor(1500ms);
    EXPECT_FALSE(guideMarks(webGuideMarks, "web-closed-guide"));
    keys({"i"});
    runFor(1500ms);
    expectStopped(kWebBar, "web-closed");

    typeChannel(kLockedChannel);
    runFor(3s);
    enterWrongPin();
    keys({"Escape"});
    runFor(1500ms);
    EXPECT_FALSE(guideMarks(webGuideMarks, "web-wrong-pin-guide"));
    keys({"i"});
    runFor(1500ms);
    expectStopped(kWebBar, "web-wrong-pin");

    typeChannel(kLockedChannel);
    runFor(3s);
    display.input({"type", service.account().pin});
    keys({"Down", "Return"});
    runFor(3s);
    keys({"i"});
    runFor(1500ms);
    EXPECT_TRUE(guideMarks(webGuideMarks, "web-unlocked-guide"));
}

TEST_F(StoppedPicture, TheTelevisionBarOnARefusedChannelShowsItsProgrammeAndNoPauseButton)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    zapOntoARefusedChannel(kTelevisionBar, "tv");
}

TEST_F(StoppedPicture, TheWebBarOnARefusedChannelShowsItsProgrammeAndNoPauseButton)
{
    rememberLogin(GUI_STYLE_WEB);
    ASSERT_NO_FATAL_FAILURE(watchOnTheWeb());
    keys({"i"});
    runFor(1500ms);
    videoArea = QRect();
    zapOntoARefusedChannel(kWebBar, "web");
}

TEST_F(StoppedPicture, TheTelevisionShowsTheStoppedBarWhenTheStreamRunsOut)
{
    ASSERT_NO_FATAL_FAILURE(watchTheTelevisionRunOut());

    // Without a key: the stop itself says so, and the bar stays.
    for (const char *step : {"tv-ran-out", "tv-ran-out-later"}) {
        SCOPED_TRACE(step);
        const QImage screen = display.grab();
        screenshot(QString("stopped-picture-%1").arg(step));
        EXPECT_TRUE(bright(screen.pixel(kTelevisionBar.buttonCentre))) << "a play button";
        EXPECT_FALSE(anyBright(screen, kTelevisionBar.pastStoppedTimes)) << "no times";
        display.input({"mousemove", "400", "300"});
        runFor(10s);
    }
    expectStopped(kTelevisionBar, "tv-ran-out-up");

    // What stopped plays again from the stopped bar, by Enter as by its play button, in a new
    // stream of its own.
    const auto streams = [&] {
        return service.mainServer.requests(RequestKind::Progressive).size();
    };
    const auto before = streams();
    keys({"Return"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    screenshot("stopped-picture-tv-entered-again");
    const auto after = streams();
    EXPECT_GT(after, before);
    ASSERT_TRUE(pictureEnds());
    screenshot("stopped-picture-tv-ran-out-again");
    click(kTelevisionBar.buttonCentre);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    screenshot("stopped-picture-tv-clicked-again");
    EXPECT_GT(streams(), after);
}

TEST_F(StoppedPicture, TheTelevisionBarPlaysAgainAfterAFailedReplayOnceTheServiceIsBack)
{
    environment.insert("QT_LOGGING_RULES", "orvelin.player=true");
    ASSERT_NO_FATAL_FAILURE(watchTheTelevisionRunOut());

    // The replay fails ten times over, which the player gives up on with its message.
    for (StreamServer *server : service.streamServers())
        server->refuse();
    keys({"Return"});
    ASSERT_TRUE(waitFor([&] { return output().contains("Playback error 10"); }, 90s));
    runFor(1s);
    screenshot("stopped-picture-tv-failed-replay");
    keys({"Return"});
    // Past the information box of the replay's start.
    runFor(4s);
    expectStopped(kTelevisionBar, "tv-failed-replay-closed");

    // Once the service is back, the stopped bar plays again.
    const auto streams = [&] {
        qsizetype count = 0;
        for (StreamServer *server : service.streamServers())
            count += server->requests(RequestKind::Progressive).size();
        return count;
    };
    for (StreamServer *server : service.streamServers())
        server->heal();
    const qsizetype before = streams();
    keys({"Return"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    screenshot("stopped-picture-tv-replayed-after-failure");
    EXPECT_GT(streams(), before);
}

TEST_F(StoppedPicture, TheWebShowsThePanelsWhenTheStreamRunsOut)
{
    watchStreamsThatRunOut(GUI_STYLE_WEB);
    ASSERT_NO_FATAL_FAILURE(watchOnTheWeb());
    keys({"i"});
    runFor(1500ms);
    videoArea = QRect();
    ASSERT_TRUE(counter()) << "the panels closed over a picture that still runs";
    // The stop makes room for the panels, and the picture that it leaves is black.
    waitForRequest(service.mainServer, RequestKind::Command);
    runFor(2s);
    videoArea = QRect(0, 64, 915, 515);
    EXPECT_FALSE(counter());
    screenshot("stopped-picture-web-ran-out");
    EXPECT_TRUE(anyBright(display.grab(), kWebGuideList)) << "the guide panel";
}

} // namespace
} // namespace orvelin::test
