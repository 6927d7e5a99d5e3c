/*
 * Maps a fraction between 0 and 1 to a pixel position and back, paints the track, and turns mouse
 * events into signals. A drag does not move the knob by itself: the owner answers `dragged` by
 * calling setFraction, directly or through its own model. The press position doubles as the sign
 * that the slider is held.
 */
#include "platform/media/BarSlider.h"

#include "platform/ui/PaintCache.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvelin {

namespace {

constexpr qreal kDragThreshold = 3;

} // namespace

BarSlider::BarSlider(const BarLook &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void BarSlider::setFraction(double fraction)
{
    // Compared before and after in drawn positions; the exact fraction is stored even when no
    // repaint follows.
    const qreal before = knobX();
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    // A playing programme moves the knob by a fraction of a pixel at each step. Shown in whole
    // pixels, the bar is repainted only when it moves by one.
    if (knobX() != before)
        PaintCache::update(this);
}

qreal BarSlider::knobX() const
{
    const qreal ratio = devicePixelRatioF();
    return std::round(xAt(m_fraction) * ratio) / ratio;
}

double BarSlider::fractionAt(qreal x) const
{
    // A widget no wider than the knob has a length of zero or less, and the test keeps it out of
    // the division.
    const qreal length = xAt(1) - xAt(0);
    return length > 0 ? std::clamp((x - xAt(0)) / length, 0.0, 1.0) : 0;
}

qreal BarSlider::xAt(double fraction) const
{
    // The knob's centre stays one radius inside each end, so the knob is not cut off. With a unit
    // of 40 and a width of 200 the radius is 6.4, and the centre runs from 6.4 to 193.6.
    return knobRadius() + fraction * (width() - 2 * knobRadius());
}

void BarSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal y = height() / 2.0;
    const qreal thickness = m_look.unit * 0.1;
    const QPointF knob(knobX(), y);

    painter.setPen(QPen(m_look.faded(70), thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(knob, QPointF(xAt(1), y));
    painter.setPen(QPen(m_look.accent, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(xAt(0), y), knob);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.accent);
    painter.drawEllipse(knob, knobRadius(), knobRadius());
}

void BarSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the signal, so that a receiver that asks isHeld() already gets true.
    m_pressX = event->position().x();
    m_moved = false;
    emit dragged(fractionAt(*m_pressX));
}

void BarSlider::mouseMoveEvent(QMouseEvent *event)
{
    const qreal x = event->position().x();
    if (m_pressX) {
        // Once past the threshold the press remains a drag, even if the pointer returns to where
        // it began. A move of exactly 3 still counts as a click.
        m_moved = m_moved || std::abs(x - *m_pressX) > kDragThreshold;
        emit dragged(fractionAt(x));
    }
    emit hovered(fractionAt(x));
}

void BarSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // The exchange ends the hold before the signal goes out, and drops a release whose press was
    // not taken or was cancelled by hiding.
    if (event->button() == Qt::LeftButton && std::exchange(m_pressX, std::nullopt))
        emit released(fractionAt(event->position().x()), m_moved);
}

void BarSlider::leaveEvent(QEvent *)
{
    emit left();
}

void BarSlider::hideEvent(QHideEvent *)
{
    // Hiding abandons a drag without `released`, so a receiver must not count on that signal after
    // each press.
    m_pressX.reset();
    emit left();
}

} // namespace orvelin
