/*
 * Holds one stroke and derives its opacity from the time since the last fade(), so it needs no
 * timer.
 */
#include "core/widgets/Tick.h"

#include "platform/base/Clock.h"

#include <QPainter>

namespace orvelin {

Tick::Tick(QPointF from, QPointF to, int lineWidth, QColor color, qreal opacity)
    : m_line(from, to)
    , m_lineWidth(lineWidth)
    , m_color(color)
    , m_initialOpacity(opacity)
{}

void Tick::fade(std::chrono::milliseconds duration)
{
    m_litAt = Clock::uptime();
    m_fadeDuration = duration;
}

qreal Tick::opacity() const
{
    if (!m_litAt)
        return m_initialOpacity;
    const auto passed = Clock::uptime() - *m_litAt;
    // Also catches a duration of 0 before the division below.
    if (passed >= m_fadeDuration)
        return kFaint;
    // Falls evenly: 100 ms into 400 ms gives 1 - 0.9 * 0.25 = 0.775.
    return 1 - (1 - kFaint) * qreal(passed.count()) / qreal(m_fadeDuration.count());
}

void Tick::paint(QPainter &painter) const
{
    painter.setOpacity(opacity());
    painter.setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_line);
}

} // namespace orvelin
