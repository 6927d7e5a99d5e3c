/*
 * Draws a number beside two arrows and steps it within a range. Clicks and keys both end in
 * stepBy(), the only place that changes the value after construction.
 */
#include "userpanel/speedtest/NumberStepper.h"

#include "platform/ui/Icons.h"
#include "platform/ui/KeyEvent.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvelin {
namespace {

constexpr int kArrowWidth = 20;
constexpr qreal kArrowAtLimitOpacity = 0.3;

} // namespace

NumberStepper::NumberStepper(const Range &range, QWidget *parent)
    : Button(QString::number(range.initial), parent)
    , m_range(range)
    , m_value(range.initial)
{
    setFixedSize(sizeHint());
}

void NumberStepper::paintContent(QPainter &painter, const QRect &)
{
    painter.drawText(rect().adjusted(4, 0, -kArrowWidth, 0), Qt::AlignCenter, text());

    // At 58 by 26 each arrow box is 15.6 high, so the two overlap by 5.2 in the middle.
    const QRectF upper(width() - kArrowWidth - 1, 0, kArrowWidth, height() * 0.6);
    // Read once, before either arrow is painted; otherwise a dimmed upper arrow would dim the
    // lower one too.
    const qreal opacity = painter.opacity();
    const auto paintArrow = [&](const QRectF &rect, const char *glyph, int limit) {
        painter.setOpacity(m_value == limit ? opacity * kArrowAtLimitOpacity : opacity);
        Icons::paint(painter, rect, glyph, painter.pen().color());
    };
    paintArrow(upper, "expand_less", m_range.maximum);
    paintArrow(upper.translated(0, height() - upper.height()), "expand_more", m_range.minimum);
}

void NumberStepper::mousePressEvent(QMouseEvent *event)
{
    Button::mousePressEvent(event);
    // At height 26, y from 0 to 12 steps up and from 13 on steps down.
    if (event->button() == Qt::LeftButton)
        stepBy(event->pos().y() < height() / 2 ? 1 : -1);
}

void NumberStepper::onKeyDown(KeyEvent &event)
{
    if (event.key() == Key::Up || event.key() == Key::Down)
        stepBy(event.key() == Key::Up ? 1 : -1);
}

void NumberStepper::stepBy(int steps)
{
    // A limit may cut a step short: with a maximum of 10 and a step of 5, 8 becomes 10.
    const int value = std::clamp(m_value + steps * m_range.step, m_range.minimum, m_range.maximum);
    // Stores the new value and compares the old one, so a step against a limit emits nothing.
    if (std::exchange(m_value, value) == value)
        return;
    setText(QString::number(value));
    emit change();
}

} // namespace orvelin
