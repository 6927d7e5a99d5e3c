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

/// The caption's yellow on the screen: its span across it, and how many pixels it has.
struct CaptionInk
{
    std::pair<int, int> span;
    int pixels = 0;
};

std::optional<CaptionInk> captionInk(const QImage &screen)
{
    std::optional<CaptionInk> ink;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (qRed(line[x]) < 200 || qGreen(line[x]) < 200 || qBlue(line[x]) > 90)
                continue;
            if (!ink)
                ink = CaptionInk{{x, x}};
            ink->span = {std::min(ink->span.first, x), std::max(ink->span.second, x)};
            ++ink->pixels;
        }
    }
    return ink;
}

/// The span of the caption's yellow, across the screen; nothing while none shows.
std::optional<std::pair<int, int>> captionSpan(const QImage &screen)
{
    const std::optional<CaptionInk> ink = captionInk(screen);
    return ink ? std::optional(ink->span) : std::nullopt;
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
    std::optional<CaptionInk> first;
    ASSERT_TRUE(waitFor([&] {
        runFor(100ms);
        first = captionInk(display.grab());
        return first && first->span.second - first->span.first > 100;
    }));
    // A caption that has just come in, so that the box opens over it while it still shows.
    std::optional<CaptionInk> shown;
    ASSERT_TRUE(waitFor([&] {
        runFor(100ms);
        shown = captionInk(display.grab());
        return shown && shown->span != first->span && shown->span.second - shown->span.first > 100;
    }));
    runFor(300ms);
    shown = captionInk(display.grab());
    ASSERT_TRUE(shown);
    keys({u"Up"_s});
    // Until the box has faded in and the caption rests above it.
    runFor(700ms);
    const std::optional<CaptionInk> over = captionInk(display.grab());
    screenshot(u"information-%1"_s.arg(QLatin1StringView(window.name)));
    ASSERT_TRUE(over);
    // The same caption, moved up but neither cut nor covered: as wide, with as much ink.
    EXPECT_NEAR(over->span.first, shown->span.first, 1);
    EXPECT_NEAR(over->span.second, shown->span.second, 1);
    EXPECT_NEAR(over->pixels, shown->pixels, shown->pixels * 0.05)
        << over->pixels << " against " << shown->pixels;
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
