/*
 * Works out the sizes that Qt's rounding gives for a stage, and compares them with a computed
 * scale, reporting each size when one differs.
 */
#include "support/ui/QtRounding.h"

#include "platform/ui/DevicePixels.h"
#include "support/base/Printers.h"

#include <cmath>

namespace orvelin::test {
namespace {

/// The pixels of `units` at `ratio` pixels a unit where they begin on a whole pixel, as a window's.
QSize sizeOf(QSize units, qreal ratio)
{
    return DevicePixels::covered(QPointF(), QPointF(units.width() * ratio, units.height() * ratio))
        .size();
}

} // namespace

// `screenInUnits` is computed from `window`, so `window` has to stay declared first. At 1.5, 960 x
// 540 gives 1440 x 810 and back. A ratio of 1.1 is cut to 72089 / 65536 for the widget, slightly
// less, which can cost a pixel on a large stage.
QtRounding::QtRounding(QSize stage, qreal ratio)
    : window(sizeOf(stage, ratio))
    , screenInUnits(window / ratio)
    , widgetPixels(sizeOf(stage, std::floor(ratio * 65536) / 65536))
{}

testing::AssertionResult coversToThePixel(const Scale::Result &result)
{
    const QtRounding qt(result.stage, result.pixelRatio);
    if (qt.window == result.window && qt.screenInUnits == result.stage
        && qt.widgetPixels == result.window)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "stage " << testing::PrintToString(result.stage) << " at " << result.pixelRatio
           << " is a window of " << testing::PrintToString(qt.window) << ", not "
           << testing::PrintToString(result.window) << "; back "
           << testing::PrintToString(qt.screenInUnits) << ", a widget of "
           << testing::PrintToString(qt.widgetPixels);
}

} // namespace orvelin::test
