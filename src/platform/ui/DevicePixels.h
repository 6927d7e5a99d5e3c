#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

/// Where Qt paints a widget among its window's device pixels, where a unit is no whole number of
/// them. Each edge goes by itself to the pixel boundary nearest it, halves away from zero as
/// `qRound` has it: a widget begins on the pixel nearest its corner and ends before the one nearest
/// its far edge. So it covers a pixel more or fewer than its size times the ratio, depending on
/// where it begins, and exactly the pixels that Qt's painter fills for it when it fills its rect.
/// So Qt places widgets at ratios of 1 and more; below, the stage paints through a painter of its
/// own.
///
/// All of it is inline and allocates nothing: the picture's path asks it at every frame. Positions
/// are in device pixels, as a painter's device transform gives them.
namespace orvelin::DevicePixels {

/// The pixel boundary on which an edge at `exact` falls.
constexpr int edge(qreal exact)
{
    return qRound(exact);
}

/// The first pixel of what begins at `exact`.
constexpr QPoint corner(const QPointF &exact)
{
    return {edge(exact.x()), edge(exact.y())};
}

/// Where `exact` lies from the boundary of the pixel that begins there: from -0.5 to 0.5 pixels.
constexpr QPointF withinPixel(const QPointF &exact)
{
    return exact - QPointF(corner(exact));
}

/// The pixels covered from the edges at `from` to those at `to`.
constexpr QRect covered(const QPointF &from, const QPointF &to)
{
    return {corner(from), corner(to) - QPoint(1, 1)};
}

/// The pixels that `exact` covers.
constexpr QRect covered(const QRectF &exact)
{
    return covered(exact.topLeft(), exact.bottomRight());
}

/// Pointing devices report where they are in whole pixels or in steps of 1/65536 of one.
constexpr qreal kPointerSteps = 65536;

/// The device pixel at which a pointer was, where Qt gives it as `units` in its window at `ratio`:
/// back on the steps in which the device reported it, from the rounding error that the turn into
/// units left, so that a tap on a pixel's edge is on the edge.
constexpr QPointF pointerAt(const QPointF &units, qreal ratio)
{
    return {qreal(qRound64(units.x() * ratio * kPointerSteps)) / kPointerSteps,
            qreal(qRound64(units.y() * ratio * kPointerSteps)) / kPointerSteps};
}

} // namespace orvelin::DevicePixels
