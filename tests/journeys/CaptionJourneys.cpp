#include "Journey.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

struct CaptionedWindow
{
    const char *name;
    QSize screen;
    /// What the desktop scales by.
    const char *ratio;
    int style;
    bool page;
    /// The window that the command line asks for, if any.
    QSize asked;
    /// Where the picture lies across the screen, in pixels.
    int pictureLeft;
    int pictureRight;
};

void PrintTo(const CaptionedWindow &window, std::ostream *out)
{
    *out << window.name;
}

/// The span of the caption's yellow, across the screen; nothing while none shows.
std::optional<std::pair<int, int>> captionSpan(const QImage &screen)
{
    std::optional<std::pair<int, int>> span;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (qRed(line[x]) < 200 || qGreen(line[x]) < 200 || qBlue(line[x]) > 90)
                continue;
            span = span ? std::pair(std::min(span->first, x), std::max(span->second, x))
                        : std::pair(x, x);
        }
    }
    return span;
}

class Captions : public ScaledJourney, public testing::WithParamInterface<CaptionedWindow>
{
protected:
    Captions()
        : ScaledJourney(GetParam().screen, GetParam().ratio)
    {}
};

TEST_P(Captions, StayCentredUnderThePictureAndWhole)
{
    const CaptionedWindow &window = GetParam();
    rememberLogin(window.style);
    start(windowOptions(window.page, window.asked));
    waitUntilReady();
    typeChannel(kCaptionedChannel);
    // Captions of one and of two lines.
    for (int caption = 0; caption < 2; ++caption) {
        SCOPED_TRACE(caption);
        std::optional<std::pair<int, int>> span;
        ASSERT_TRUE(waitFor([&] {
            runFor(100ms);
            span = captionSpan(display.grab());
            // A caption that shows less than a few letters is still coming in.
            return span && span->second - span->first > 100;
        }));
        screenshot(u"captions-%1-%2"_s.arg(QLatin1StringView(window.name)).arg(caption));
        const int middle = (window.pictureLeft + window.pictureRight) / 2;
        EXPECT_NEAR((span->first + span->second) / 2, middle, 8)
            << span->first << " to " << span->second;
        EXPECT_GE(span->first, window.pictureLeft);
        EXPECT_LE(span->second, window.pictureRight);
        // The next caption.
        ASSERT_TRUE(waitFor([&] {
            runFor(100ms);
            return captionSpan(display.grab()) != span;
        }));
    }
}

const CaptionedWindow kWindows[] = {
    {"page_800x480", {800, 480}, "1", GUI_STYLE_WEB, true, {800, 480}, 0, 508},
    {"page_960x540", {960, 540}, "1", GUI_STYLE_WEB, true, {960, 540}, 0, 610},
    {"page_1280x720_at_2", {1920, 1080}, "2", GUI_STYLE_WEB, true, {1280, 720}, 0, 813},
    {"tv_page_800x480", {800, 480}, "1", GUI_STYLE_STB, true, {800, 480}, 0, 800},
    {"device_1280x720", {1280, 720}, "1", GUI_STYLE_STB, false, {}, 0, 1280},
};

INSTANTIATE_TEST_SUITE_P(Windows, Captions, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<CaptionedWindow> &info) {
                             return std::string(info.param.name);
                         });

struct OverlaidWindow
{
    const char *name;
    QSize screen;
    const char *ratio;
    int style;
    bool page;
    QSize asked;
    int colorTheme;
};

void PrintTo(const OverlaidWindow &window, std::ostream *out)
{
    *out << window.name;
}

class OverlaidCaptions : public ScaledJourney, public testing::WithParamInterface<OverlaidWindow>
{
protected:
    OverlaidCaptions()
        : ScaledJourney(GetParam().screen, GetParam().ratio)
    {}
};

TEST_P(OverlaidCaptions, StayWholeUnderTheInformationBox)
{
    const OverlaidWindow &window = GetParam();
    rememberLogin(window.style, window.colorTheme);
    start(windowOptions(window.page, window.asked));
    waitUntilReady();
    typeChannel(kCaptionedChannel);
    std::optional<std::pair<int, int>> span;
    ASSERT_TRUE(waitFor([&] {
        runFor(100ms);
        span = captionSpan(display.grab());
        return span && span->second - span->first > 100;
    }));
    keys({u"Up"_s});
    // Until the box has faded in.
    runFor(700ms);
    const QImage over = display.grab();
    screenshot(u"information-%1"_s.arg(QLatin1StringView(window.name)));
    EXPECT_TRUE(captionSpan(over));
}

const OverlaidWindow kOverlaidWindows[] = {
    {"device_800x480", {800, 480}, "1", GUI_STYLE_STB, false, {}, COLOR_THEME_DARK},
    {"device_1280x720", {1280, 720}, "1", GUI_STYLE_STB, false, {}, COLOR_THEME_DARK},
    {"device_1366x768", {1366, 768}, "1", GUI_STYLE_STB, false, {}, COLOR_THEME_DARK},
    {"device_1920x1080", {1920, 1080}, "1", GUI_STYLE_STB, false, {}, COLOR_THEME_DARK},
    {"device_1920x1080_at_2", {1920, 1080}, "2", GUI_STYLE_STB, false, {}, COLOR_THEME_DARK},
    {"page_800x480_light", {800, 480}, "1", GUI_STYLE_WEB, true, {800, 480}, COLOR_THEME_LIGHT},
    {"page_1280x720_dark", {1280, 720}, "1", GUI_STYLE_WEB, true, {1280, 720}, COLOR_THEME_DARK},
    {"page_1280x720_at_2_light",
     {1920, 1080},
     "2",
     GUI_STYLE_WEB,
     true,
     {1280, 720},
     COLOR_THEME_LIGHT},
};

INSTANTIATE_TEST_SUITE_P(Windows, OverlaidCaptions, testing::ValuesIn(kOverlaidWindows),
                         [](const testing::TestParamInfo<OverlaidWindow> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orvelin::test
