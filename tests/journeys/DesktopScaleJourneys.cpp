#include "Journey.h"

#include "devserver/Clips.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

struct Desktop
{
    const char *name;
    /// In pixels.
    QSize screen;
    /// What the desktop scales by.
    const char *ratio;
    bool page;
    /// The window that the command line asks for, if any.
    QSize asked;
    /// The window's size, to the pixel.
    QSize window;
};

void PrintTo(const Desktop &desktop, std::ostream *out)
{
    *out << desktop.name;
}

/// Whether most of the line of pixels from `from` on, `length` long, looks like its neighbour
/// `inward` pixels further in, as a picture does and a strip that it leaves bare does not.
bool lineContinuesInward(const QImage &screen, QPoint from, QPoint along, QPoint inward, int length)
{
    constexpr int kLikeness = 24;
    int like = 0;
    for (int step = 0; step < length; ++step) {
        const QPoint point = from + along * step;
        const QRgb edge = screen.pixel(point);
        const QRgb inner = screen.pixel(point + inward);
        like +=
            std::max({std::abs(qRed(edge) - qRed(inner)), std::abs(qGreen(edge) - qGreen(inner)),
                      std::abs(qBlue(edge) - qBlue(inner))})
            <= kLikeness;
    }
    return like > length * 9 / 10;
}

class DesktopScale : public ScaledJourney, public testing::WithParamInterface<Desktop>
{
protected:
    DesktopScale()
        : ScaledJourney(GetParam().screen, GetParam().ratio)
    {}

    /// Where the picture lies: across the whole window, hanging from its top edge.
    static QRect pictureArea()
    {
        const QSize window = GetParam().window;
        return {QPoint(), QSize(Clips::kWidth, Clips::kHeight).scaled(window, Qt::KeepAspectRatio)};
    }

    /// Whether the picture reaches the window's left, right and top edges. Its lower part, and so
    /// the bottom edge, lies under the information box and the control bar.
    testing::AssertionResult pictureReachesTheEdges() const
    {
        const QImage screen = display.grab();
        const QRect picture = pictureArea();
        // The waves of light, between the band at the top and the boxes below.
        const int sceneTop = picture.height() / 5;
        const int sceneHeight = picture.height() / 2;
        // Two pixels in, as the picture is scaled, a pixel looks much like the edge's.
        constexpr int kIn = 2;
        const struct
        {
            const char *name;
            QPoint from;
            QPoint along;
            QPoint inward;
            int length;
        } edges[] = {
            {"left", {0, sceneTop}, {0, 1}, {kIn, 0}, sceneHeight},
            {"right", {picture.right(), sceneTop}, {0, 1}, {-kIn, 0}, sceneHeight},
            {"top", {0, 0}, {1, 0}, {0, kIn}, picture.width()},
        };
        for (const auto &edge : edges) {
            if (!lineContinuesInward(screen, edge.from, edge.along, edge.inward, edge.length))
                return testing::AssertionFailure() << "the " << edge.name << " edge is bare";
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(DesktopScale, OpensAWindowOfEveryPixelAskedWithinTheScreen)
{
    const Desktop &desktop = GetParam();
    rememberLogin(desktop.page ? GUI_STYLE_WEB : GUI_STYLE_STB);
    start(windowOptions(desktop.page, desktop.asked));
    waitUntilReady();
    const QRect window = windowGeometry();
    EXPECT_EQ(window.size(), desktop.window);
    EXPECT_TRUE(QRect(QPoint(), desktop.screen).contains(window)) << testing::PrintToString(window);
    if (!desktop.page) {
        videoArea = pictureArea();
        typeChannel(kPlainChannel);
        ASSERT_TRUE(pictureMoves(kPlainChannel));
        EXPECT_TRUE(pictureReachesTheEdges());
    }
    screenshot(u"desktop-scale-"_s + QLatin1StringView(desktop.name));
}

const Desktop kDesktops[] = {
    {"device_1366x768", {1366, 768}, "1", false, {}, {1366, 768}},
    {"device_1366x768_at_1_25", {1366, 768}, "1.25", false, {}, {1366, 768}},
    {"device_1366x768_at_1_5", {1366, 768}, "1.5", false, {}, {1366, 768}},
    {"device_1366x768_at_1_75", {1366, 768}, "1.75", false, {}, {1366, 768}},
    {"device_1366x768_at_2", {1366, 768}, "2", false, {}, {1366, 768}},
    {"device_1366x768_at_3", {1366, 768}, "3", false, {}, {1366, 768}},
    {"device_1280x800", {1280, 800}, "1", false, {}, {1280, 800}},
    {"device_1280x800_at_1_25", {1280, 800}, "1.25", false, {}, {1280, 800}},
    {"device_1280x800_at_1_5", {1280, 800}, "1.5", false, {}, {1280, 800}},
    {"device_1280x800_at_1_75", {1280, 800}, "1.75", false, {}, {1280, 800}},
    {"device_1280x800_at_2", {1280, 800}, "2", false, {}, {1280, 800}},
    {"device_1280x800_at_3", {1280, 800}, "3", false, {}, {1280, 800}},
    {"device_1920x1080_at_2", {1920, 1080}, "2", false, {}, {1920, 1080}},
    {"sized_device_1366x768", {1366, 768}, "1", false, {1280, 720}, {1280, 720}},
    {"sized_device_1366x768_at_1_5", {1366, 768}, "1.5", false, {1280, 720}, {1280, 720}},
    {"sized_device_1366x768_at_1_75", {1366, 768}, "1.75", false, {1280, 720}, {1280, 720}},
    {"sized_device_1280x800_at_3", {1280, 800}, "3", false, {1280, 720}, {1280, 720}},
    {"page_1366x768", {1366, 768}, "1", true, {}, {1280, 720}},
    {"page_1366x768_at_1_25", {1366, 768}, "1.25", true, {}, {1366, 768}},
    {"page_1366x768_at_1_5", {1366, 768}, "1.5", true, {}, {1366, 768}},
    {"page_1366x768_at_2", {1366, 768}, "2", true, {}, {1366, 768}},
    {"page_1366x768_at_3", {1366, 768}, "3", true, {}, {1366, 768}},
    {"page_1280x800_at_1_75", {1280, 800}, "1.75", true, {}, {1280, 800}},
    {"page_1280x800_at_3", {1280, 800}, "3", true, {}, {1280, 800}},
    {"page_1920x1080_at_1_5", {1920, 1080}, "1.5", true, {}, {1920, 1080}},
    {"page_1920x1080_at_2", {1920, 1080}, "2", true, {}, {1920, 1080}},
    {"sized_page_1366x768_at_1_75", {1366, 768}, "1.75", true, {1280, 720}, {1280, 720}},
    {"sized_page_1920x1080_at_2", {1920, 1080}, "2", true, {1280, 720}, {1280, 720}},
    // A page asked larger than the screen is held to it.
    {"oversized_page_1280x800_at_1_5", {1280, 800}, "1.5", true, {1920, 1080}, {1280, 800}},
};

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopScale, testing::ValuesIn(kDesktops),
                         [](const testing::TestParamInfo<Desktop> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orvelin::test
