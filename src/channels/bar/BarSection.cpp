/*
 * Lays out a centred row of controls in a box of fixed size and paints a rounded, outlined
 * gradient behind it, with colours and corner radius read from the style at each paint.
 */
#include "channels/bar/BarSection.h"

#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvelin {
namespace {

constexpr int kGap = 2;

} // namespace

BarSection::BarSection(int width, QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    Style::setName(this, "channelsTopContainers");
    setFixedSize(width, kHeight);
    m_row->setContentsMargins({});
    m_row->setSpacing(kGap);
    m_row->setAlignment(Qt::AlignCenter);
}

void BarSection::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const QList<QColor> stops = style.colors("gradientColors");
    QLinearGradient gradient(0, 0, 0, height());
    // Spreads the colours evenly: three land at 0, 0.5 and 1. The lower limit of 1 avoids dividing
    // by zero for a single colour.
    for (qsizetype i = 0; i < stops.size(); ++i)
        gradient.setColorAt(qreal(i) / qMax<qreal>(1, qreal(stops.size() - 1)), stops[i]);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(style.color("lineColor"));
    painter.setBrush(gradient);
    // The half-pixel insets centre a thin outline on whole pixels; the left edge stands one pixel
    // further in.
    painter.drawPath(
        roundedRect(QRectF(rect()).adjusted(1.5, 0.5, -0.5, -0.5), style.number("cornerRadius")));
}

} // namespace orvelin
