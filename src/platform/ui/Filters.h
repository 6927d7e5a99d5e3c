#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

class QWidget;

namespace orvelin {

/// A colour matrix made from four adjustments. The default one changes nothing.
struct ColorFilter
{
    /// -100 to 100, as are contrast and saturation.
    int brightness = 0;
    int contrast = 0;
    /// Degrees.
    int hue = 0;
    int saturation = 0;

    QImage applied(QImage image) const;
    /// The result is cached, so this may be called at every paint.
    QPixmap applied(const QPixmap &pixmap) const;

    bool operator==(const ColorFilter &) const = default;
};

/// What marks the logo of a channel that cannot be watched.
inline constexpr ColorFilter kGreyFilter{20, 20, -40, -100};

/// A halo around what the widget draws, painted by its parent, within the parent, beneath the
/// widget. A widget without a parent has none. The halo is drawn once and kept while the widget
/// keeps its size, font, palette, style and screen and, for a label, its text; a widget that
/// changes what it draws otherwise is not for this.
void setGlow(QWidget *widget, const QColor &color, qreal radius);

} // namespace orvelin
