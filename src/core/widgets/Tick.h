#pragma once

#include <QColor>
#include <QLineF>

#include <chrono>
#include <optional>

class QPainter;

namespace orvelin {

/// One stroke of the busy indicator. It is no widget: its opacity follows the clock, and whoever
/// owns it paints it.
class Tick final
{
public:
    static constexpr qreal kFaint = 0.1;

    Tick(QPointF from, QPointF to, int lineWidth, QColor color, qreal opacity = 1);

    /// Lights the tick up and lets it fade to `kFaint`.
    void fade(std::chrono::milliseconds duration);

    QLineF line() const { return m_line; }
    int lineWidth() const { return m_lineWidth; }
    qreal opacity() const;

    void paint(QPainter &painter) const;

private:
    QLineF m_line;
    int m_lineWidth;
    QColor m_color;
    qreal m_initialOpacity;
    std::optional<std::chrono::milliseconds> m_litAt;
    std::chrono::milliseconds m_fadeDuration{0};
};

} // namespace orvelin
