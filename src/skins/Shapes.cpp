/*
 * Geometry, colour and painter helpers for the skins: outlines with rounded corners, insets,
 * gradients, and a scope that restores the painter when it ends.
 */
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

QPainterPath roundedRect(const QRectF &rect, const CornerRadii &radii)
{
    const qreal largest = qMin(rect.width(), rect.height());
    QPainterPath path;
    const auto corner = [&](QPointF point, qreal radius, QPointF inwards, qreal startAngle) {
        // The side is the corner's diameter, held to the shorter side of the rectangle: a radius
        // of 10 in a box 18.5 wide and high gives 18.5, a circle. Neighbouring corners thus don't
        // overlap, and a negative radius counts as 0.
        const qreal side = qBound(0.0, 2 * radius, qMax(largest, 0.0));
        const QRectF box = QRectF(point, point + inwards * side).normalized();
        if (path.elementCount() == 0)
            path.moveTo(point + QPointF(0, side / 2));
        // arcTo() first joins the previous corner with a straight line, so the edges need no step
        // of their own.
        if (side > 0)
            path.arcTo(box, startAngle, -90);
        else
            path.lineTo(point);
    };
    corner(rect.topLeft(), radii.topLeft, {1, 1}, 180);
    corner(rect.topRight(), radii.topRight, {-1, 1}, 90);
    corner(rect.bottomRight(), radii.bottomRight, {-1, -1}, 0);
    corner(rect.bottomLeft(), radii.bottomLeft, {1, -1}, 270);
    path.closeSubpath();
    return path;
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    return roundedRect(rect, {radius, radius, radius, radius});
}

QRectF inset(const QRectF &rect, qreal margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

QColor withAlpha(QColor color, qreal alpha)
{
    // Replaces the colour's own alpha instead of scaling it.
    color.setAlphaF(float(alpha));
    return color;
}

PainterScope::PainterScope(QPainter &painter, qreal opacity)
    : m_painter(painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Nested scopes multiply: 0.5 inside 0.5 paints at 0.25.
    painter.setOpacity(painter.opacity() * opacity);
}

PainterScope::~PainterScope()
{
    m_painter.restore();
}

} // namespace orvelin
