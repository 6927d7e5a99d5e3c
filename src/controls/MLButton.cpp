#include "controls/MLButton.h"

#include <QPainter>

namespace orvelin {

void MLButton::paintContent(QPainter &painter, const QRect &rect)
{
    constexpr int kFlags = int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    painter.setFont(fontFitting(rect.size(), kFlags));
    painter.drawText(rect, kFlags, text());
}

} // namespace orvelin
