/*
 * Paints the focus ring as two overlapping bands that share the control's outline as their inner
 * edge. The first covers the whole thickness and the second lies over its inner half, so both
 * alphas count there. Corners and blend mode come from the style.
 */
#include "skins/HaloFocusRect.h"

#include "platform/base/Literals.h"
#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr std::pair<QLatin1StringView, QPainter::CompositionMode> kBlendModes[] = {
    {"add"_L1, QPainter::CompositionMode_Plus},
    {"darken"_L1, QPainter::CompositionMode_Darken},
    {"difference"_L1, QPainter::CompositionMode_Difference},
    {"hardlight"_L1, QPainter::CompositionMode_HardLight},
    {"lighten"_L1, QPainter::CompositionMode_Lighten},
    {"multiply"_L1, QPainter::CompositionMode_Multiply},
    {"overlay"_L1, QPainter::CompositionMode_Overlay},
    {"screen"_L1, QPainter::CompositionMode_Screen},
};

} // namespace

void HaloFocusRect::paint(QPainter &painter, const QRectF &rect, const Style &style,
                          SkinState) const
{
    const qreal radius = style.number("cornerRadius");
    const qreal thickness = style.number("focusThickness");
    const QString corners = style.text("focusRoundedCorners");

    // The radius grows with the distance from the control: with a radius of 4 and a thickness of
    // 2, the outlines at insets 0, 1 and 2 get 6, 5 and 4.
    const auto edge = [&](qreal inset) {
        const auto radiusAt = [&](QLatin1StringView code) {
            return radius > 0 && corners.contains(code) ? radius + thickness - inset : 0;
        };
        return roundedRect(
            rect.adjusted(inset, inset, -inset, -inset),
            {radiusAt("tl"_L1), radiusAt("tr"_L1), radiusAt("br"_L1), radiusAt("bl"_L1)});
    };
    const auto band = [&](qreal inset, qreal alpha) {
        QPainterPath path = edge(inset);
        // The path's default odd-even fill turns the inner outline into a hole, so the control
        // itself stays uncovered.
        path.addPath(edge(thickness));
        painter.fillPath(path, withAlpha(m_color, alpha));
    };

    const PainterScope scope(painter);
    for (const auto &[name, mode] : kBlendModes) {
        // A name outside the table leaves the painter's mode as it was.
        if (style.text("focusBlendMode") == name)
            painter.setCompositionMode(mode);
    }
    band(0, m_outerAlpha);
    band(thickness / 2, m_innerAlpha);
}

} // namespace orvelin
