#include "Journey.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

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
    QRect window;
};

class DesktopScale : public ScaledJourney, public testing::WithParamInterface<Desktop>
{
protected:
    DesktopScale()
        : ScaledJourney(GetParam().screen, GetParam().ratio)
    {}
};

TEST_P(DesktopScale, OpensAWindowThatTheScreenHoldsWhole)
{
    const Desktop &desktop = GetParam();
    rememberLogin(desktop.page ? GUI_STYLE_WEB : GUI_STYLE_STB);
    start(windowOptions(desktop.page, desktop.asked));
    waitUntilReady();
    // The stage is whole units, which may leave the last pixel of an odd size unused.
    const QRect window = windowGeometry();
    EXPECT_TRUE(QRect(QPoint(), desktop.screen).contains(window)) << testing::PrintToString(window);
    EXPECT_TRUE(window.contains(desktop.window.adjusted(0, 0, -1, -1)))
        << testing::PrintToString(window);
    screenshot(u"desktop-scale-"_s + QLatin1StringView(desktop.name));
}

const Desktop kDesktops[] = {
    {"page_1366x768", {1366, 768}, "1", true, {}, {0, 0, 1280, 720}},
    {"page_1920x1080_at_2", {1920, 1080}, "2", true, {}, {0, 0, 1920, 1080}},
    {"page_1920x1080_at_1_5", {1920, 1080}, "1.5", true, {}, {0, 0, 1920, 1080}},
    {"page_1366x768_at_1_5", {1366, 768}, "1.5", true, {}, {0, 0, 1365, 768}},
    {"sized_page_1920x1080_at_2", {1920, 1080}, "2", true, {1280, 720}, {0, 0, 1280, 720}},
    {"device_1920x1080_at_2", {1920, 1080}, "2", false, {}, {0, 0, 1920, 1080}},
    {"sized_device_1366x768_at_1_5", {1366, 768}, "1.5", false, {1280, 720}, {0, 0, 1280, 720}},
};

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopScale, testing::ValuesIn(kDesktops),
                         [](const testing::TestParamInfo<Desktop> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orvelin::test
