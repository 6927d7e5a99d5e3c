/*
 * Fits the font to a height 6 less than the button's, then draws the wrapped text in the full
 * rectangle.
 */
#include "controls/MLButton.h"

#include <QPainter>

namespace orvelin {

void MLButton::paintContent(QPainter &painter, const QRect &rect)
{
    constexpr int kFlags = int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    painter.setFont(fontFitting(rect.size().shrunkBy({0, 3, 0, 3}), kFlags));
    painter.drawText(rect, kFlags, text());
}

} // namespace orvelin
