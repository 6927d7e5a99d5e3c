#pragma once

#include "platform/ui/Skin.h"

#include <QColor>

namespace orvelin {

/// A focus ring of two bands in a colour of its own. It is given the control's rectangle grown by
/// "focusThickness", and reads "cornerRadius", "focusRoundedCorners" and "focusBlendMode".
class HaloFocusRect final : public Skin
{
public:
    HaloFocusRect(QRgb color, qreal outerAlpha, qreal innerAlpha)
        : m_color(color)
        , m_outerAlpha(outerAlpha)
        , m_innerAlpha(innerAlpha)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    QRgb m_color;
    qreal m_outerAlpha;
    qreal m_innerAlpha;
};

inline const HaloFocusRect HaloFocusRectBlue(0x5CC0FF, 0.8, 0.8);
inline const HaloFocusRect HaloFocusRectBlueDark(0x5CC0FF, 0.3, 0.8);
inline const HaloFocusRect HaloFocusRectWhite(0x99D8FF, 0.8, 0.8);

} // namespace orvelin
