#pragma once

#include <QLinearGradient>
#include <QPainterPath>

namespace orvelin {

struct CornerRadii
{
    qreal topLeft = 0;
    qreal topRight = 0;
    qreal bottomRight = 0;
    qreal bottomLeft = 0;
};

QPainterPath roundedRect(const QRectF &rect, const CornerRadii &radii);
QPainterPath roundedRect(const QRectF &rect, qreal radius);

/// Smaller by `margin` on every side.
QRectF inset(const QRectF &rect, qreal margin);

QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom);

QColor withAlpha(QColor color, qreal alpha);

/// Smooth edges and the given opacity for as long as it lives.
class PainterScope final
{
public:
    explicit PainterScope(QPainter &painter, qreal opacity = 1);
    ~PainterScope();
    Q_DISABLE_COPY_MOVE(PainterScope)

private:
    QPainter &m_painter;
};

} // namespace orvelin
