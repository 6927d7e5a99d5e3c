#include "Journey.h"
#include "core/UserSettings.h"

#include <QImage>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

/// A lit row of a list: a long run of one middle grey, which neither a text's edges nor the
/// white of the selection make.
bool showsHoverPlate(const QImage &screen, QRect area)
{
    constexpr int kPlateRun = 40;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)
                              && qGray(pixel) > 80 && qGray(pixel) < 170;
            run = grey && (run == 0 || pixel == screen.pixel(x - 1, y)) ? run + 1 : 0;
            if (run >= kPlateRun)
                return true;
        }
    }
    return false;
}

/// The touch variant on a screen of the size given, where the full-screen guide opens at start.
class Touch : public Journey, public testing::WithParamInterface<QSize>
{
protected:
    Touch()
        : Journey(GetParam())
    {}

    /// A point of the screen, in parts of its width and height.
    static QPoint at(double x, double y)
    {
        return {int(GetParam().width() * x), int(GetParam().height() * y)};
    }
    static QRect area(double left, double top, double right, double bottom)
    {
        return {at(left, top), at(right, bottom)};
    }
};

TEST_P(Touch, ATapInTheGuideLeavesNoHoverBehind)
{
    rememberLogin(GUI_STYLE_STB);
    SettingsModel settings = storedSettings();
    settings.mobileMode2 = 1;
    UserSettings(dataDir.path()).saveConfiguration(settings);
    start();
    waitUntilReady();
    const QString size = u"%1x%2"_s.arg(GetParam().width()).arg(GetParam().height());

    // A programme and a day, each tapped and then left by a key; the finger has gone. The areas
    // lie inside the lists' frames.
    const struct
    {
        const char *name;
        QPoint tap;
        QRect column;
    } lists[] = {
        {"programmes", at(0.5, 0.28), area(0.2, 0.2, 0.77, 0.77)},
        {"dates", at(0.87, 0.375), area(0.84, 0.2, 0.94, 0.91)},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        click(list.tap);
        runFor(2s);
        keys({"Down"});
        runFor(1500ms);
        screenshot(u"touch-%1-%2"_s.arg(QLatin1String(list.name), size));
        EXPECT_FALSE(showsHoverPlate(display.grab(), list.column));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Touch, testing::Values(QSize(854, 480), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x"
                                    + std::to_string(info.param.height());
                         });

} // namespace
} // namespace orvelin::test
