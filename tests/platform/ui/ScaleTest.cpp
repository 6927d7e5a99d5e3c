#include "platform/ui/Scale.h"
#include "support/base/Printers.h"
#include "support/ui/QtRounding.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvelin;
using namespace orvelin::test;

namespace {

TEST(Scale, TurnsWholeUnitsIntoEveryPixelOfAnyLandscapeWindow)
{
    const int heights[] = {480, 540, 600, 720, 768, 800, 900, 1024, 1080, 1200, 1440, 2160};
    for (const int height : heights) {
        // From 4:3 to 21:9, at a television's rule and at ratios that desktops scale by.
        for (int width = height * 4 / 3; width <= height * 21 / 9; ++width) {
            const QSize window(width, height);
            for (const qreal ratio : {std::min(height / 562.5, 2.5), 0.75, 1.0, 1.5, 1.75, 3.0}) {
                const Scale::Result result = Scale::fit({window, 1}, window, ratio);
                ASSERT_TRUE(coversToThePixel(result))
                    << testing::PrintToString(window) << " asked at " << ratio;
                // Within a unit and a half across of what the ratio asked for gives.
                ASSERT_NEAR(result.pixelRatio, ratio, ratio * 1.5 / result.stage.width())
                    << testing::PrintToString(window);
            }
        }
    }
}

TEST(Scale, KeepsARatioThatAlreadyFitsAndTheDesktopsScaling)
{
    const struct
    {
        QSize window;
        qreal ratio;
        QSize stage;
    } cases[] = {
        {{1920, 1080}, 2, {960, 540}},
        {{1280, 720}, 1, {1280, 720}},
        {{3840, 2160}, 2.5, {1536, 864}},
        {{800, 480}, 800.0 / 960, {960, 576}},
    };
    for (const auto &[window, ratio, stage] : cases) {
        const Scale::Result result = Scale::fit({{3840, 2160}, 2}, window, ratio);
        EXPECT_EQ(result.stage, stage);
        EXPECT_EQ(result.pixelRatio, ratio);
        EXPECT_EQ(result.window, window);
        EXPECT_EQ(result.screen, QSize(3840, 2160));
        EXPECT_EQ(result.factor, ratio / 2);
    }
}

TEST(Scale, GrowsTheStageRatherThanGoBelowTheLeast)
{
    const QSize least(960, 540);
    // At the least stage's own ratio across, 540 units would be 770.6 pixels high.
    for (const QSize window : {QSize(1366, 770), QSize(1366, 768), QSize(961, 541)}) {
        const Scale::Result result =
            Scale::fit({window, 1}, window, qreal(window.width()) / least.width(), least);
        EXPECT_TRUE(coversToThePixel(result));
        EXPECT_EQ(result.stage.expandedTo(least), result.stage);
    }
}

TEST(Scale, PutsInForceWhatTheDesktopDoesNotScaleAlready)
{
    Scale::putInForce(Scale::fit({{3840, 2160}, 2}, {3840, 2160}, 4));
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    Scale::putInForce(Scale::fit({{3840, 2160}, 2}, {1600, 960}, 1.6));
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR").toDouble(), 0.8);
    Scale::putInForce(Scale::fit({{3840, 2160}, 2}, {2560, 1440}, 2));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // A ratio that only whole units asked for is given in full, for Qt to multiply back.
    const Scale::Result laptop = Scale::fit({{1366, 768}, 1.5}, {1366, 768}, 768 / 562.5);
    Scale::putInForce(laptop);
    EXPECT_DOUBLE_EQ(qgetenv("QT_SCALE_FACTOR").toDouble() * 1.5, laptop.pixelRatio);
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
