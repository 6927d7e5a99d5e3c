/*
 * Paints a tab in three layers: a fill, an outline that is open below and a line along the bottom.
 * `paint` picks the colours from its Colouring by state and takes the outline from borderTop. The
 * label is left to the caller, which asks labelColor for the ink that suits the same state.
 */
#include "skins/TabSkin.h"

#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

#include <numbers>

namespace orvelin {
namespace {

constexpr qreal kSelectedLineWidth = 3;

} // namespace

QPainterPath TabSkin::borderTop(QSizeF size, qreal radius)
{
    // Each corner is two quadratic curves that meet on its diagonal.
    const qreal top = 0.5;
    // For a radius of 10, `middle` is about 2.93 and `control` about 5.86, so the left corner runs
    // from (0, 10.5) through (2.93, 3.43) to (10, 0.5).
    const qreal middle = radius * (1 - 1 / std::numbers::sqrt2);
    const qreal control = radius * (2 - std::numbers::sqrt2);
    const qreal right = size.width();

    QPainterPath path({0, size.height()});
    path.lineTo(0, top + radius);
    path.quadTo(0, top + control, middle, top + middle);
    path.quadTo(control, top, radius, top);
    path.lineTo(right - radius, top);
    path.quadTo(right - control, top, right - middle, top + middle);
    path.quadTo(right, top + control, right, top + radius);
    path.lineTo(right, size.height());
    return path;
}

QColor TabSkin::labelColor(SkinState state) const
{
    // A pressed tab that is not selected stays muted, since only Over counts here.
    if (!state.selected && state.phase != SkinState::Over)
        return Palette::current().muted;
    return m_colouring.blackLabel ? QColor(Qt::black) : Palette::current().text;
}

void TabSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                    SkinState state) const
{
    const Palette palette = Palette::current();
    const qreal radius = style.number("cornerRadius");
    const PainterScope scope(painter, state.phase == SkinState::Disabled ? kDisabledOpacity : 1);

    const QRgb plain = state.phase == SkinState::Over ? m_colouring.over : m_colouring.base;
    // Only a selected tab gets two different stops; otherwise both are `plain` and the fill is
    // flat.
    const auto stop = [&](QRgb selected) {
        return withAlpha(state.selected ? selected : plain, m_colouring.fillAlpha);
    };
    painter.fillPath(
        roundedRect(rect, {.topLeft = radius, .topRight = radius}),
        verticalGradient(rect, stop(m_colouring.selectedTop), stop(m_colouring.selectedBottom)));

    // Pressing shows in the stronger outline alone, as the fill has no colour for Down.
    const bool shaded = state.selected || state.phase == SkinState::Down;
    const QLinearGradient shading =
        verticalGradient(rect, withAlpha(palette.line, shaded ? 0.6375 : 0.2),
                         withAlpha(palette.line, shaded ? 0.85 : 0.3));
    // setOpacity replaces the old value, so it is multiplied in to keep the disabled fading. It
    // also applies to the bottom line.
    painter.setOpacity(painter.opacity() * style.number("borderAlpha", 1));
    painter.strokePath(borderTop(rect.size(), radius).translated(rect.topLeft()), QPen(shading, 1));

    const qreal lineWidth = state.selected ? kSelectedLineWidth : 1;
    painter.fillRect(QRectF(rect.x(), rect.bottom() - lineWidth, rect.width(), lineWidth),
                     state.selected ? palette.accent : palette.line);
}

} // namespace orvelin
