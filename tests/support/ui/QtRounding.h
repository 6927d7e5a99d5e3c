#pragma once

#include "platform/ui/Scale.h"

#include <gtest/gtest.h>

namespace orvelin::test {

/// What Qt makes of a stage at a device pixel ratio, rounding each to the nearest: the window's
/// pixels, the screen's size in units once the window fills it, and the pixels that a widget as
/// large as the stage takes itself to have, from the ratio that widgets are told in steps of
/// 1/65536.
struct QtRounding
{
    QtRounding(QSize stage, qreal ratio);

    QSize window;
    QSize screenInUnits;
    QSize widgetPixels;
};

/// Whether Qt turns the result's stage into its window pixel for pixel, and back.
testing::AssertionResult coversToThePixel(const Scale::Result &result);

} // namespace orvelin::test
