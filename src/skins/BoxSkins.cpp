/*
 * Paints container boxes, either wholly in the look of a named style or as the owner's box with a
 * gradient laid over it. GradientBorderSkin lets the style paint first, then fills the inside and
 * leaves the border uncovered.
 */
#include "skins/BoxSkins.h"

#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr QRgb kDefaultFill = 0xD8D8D8;
constexpr qreal kRadiusLoss = 2;

// Zero counts as not set, so a "bottomCornerRadius" of 0 takes the top radius and does not give
// square corners.
qreal nonZero(qreal value, qreal fallback)
{
    return value != 0 ? value : fallback;
}

} // namespace

void NamedBoxSkin::paint(QPainter &painter, const QRectF &rect, const Style &, SkinState) const
{
    Style::named(m_styleName).paintBox(painter, rect);
}

void GradientBorderSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                               SkinState) const
{
    style.paintBox(painter, rect);

    QList<QColor> colors = style.colors("fillColors");
    if (colors.size() < 2)
        colors = {kDefaultFill, kDefaultFill};
    const qreal topRadius = style.number("cornerRadius");
    // The inner corners are tighter than the outer ones: a radius of 8 becomes 6, and one below 2
    // becomes 0.
    const qreal top = qMax(topRadius - kRadiusLoss, 0.0);
    const qreal bottom =
        qMax(nonZero(style.number("bottomCornerRadius"), topRadius) - kRadiusLoss, 0.0);

    const qreal edge = style.has("borderColor") ? style.number("borderThickness", 1) : 0;
    const QRectF fill =
        inset(rect, edge).adjusted(0, 0, -nonZero(style.number("borderThickness"), 1), 0);

    const PainterScope scope(painter);
    painter.fillPath(roundedRect(fill, {top, top, bottom, bottom}),
                     verticalGradient({rect.topLeft(), fill.size()}, colors[0], colors[1]));
}

} // namespace orvelin
