#include "controls/VKButton.h"

#include <QPainter>

namespace orvelin {

VKButton::VKButton(QWidget *parent)
    : Button({}, "vkButton", parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void VKButton::paintContent(QPainter &painter, const QRect &rect)
{
    if (m_truncateLabel || text().isEmpty()) {
        Button::paintContent(painter, rect);
        return;
    }
    constexpr int kFlags = int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    painter.setFont(fontFitting(rect.size().shrunkBy({0, 3, 0, 3}), kFlags));
    painter.drawText(rect, kFlags, text());
}

} // namespace orvelin
