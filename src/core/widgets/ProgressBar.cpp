/*
 * Stores a value with its maximum and paints the share reached.
 */
#include "core/widgets/ProgressBar.h"

#include "platform/ui/Style.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {

void ProgressBar::setProgress(double value, double maximum)
{
    m_value = value;
    m_maximum = maximum;
    update();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    // The negated form also catches NaN, and it keeps the division below from a zero maximum.
    if (!(m_value > 0 && m_maximum > 0))
        return;
    QRectF bar = rect().adjusted(1, 1, -1, -1);
    // 30 of 120 fills a quarter, and values above the maximum fill the whole bar.
    bar.setWidth(bar.width() * std::min(m_value / m_maximum, 1.0));

    const Style style = Style::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const Skin *skin = style.skin("barSkin"))
        skin->paint(painter, bar, style, SkinState::of(this));
    else
        painter.fillRect(bar, style.color("barColor", Qt::blue));
}

} // namespace orvelin
