/*
 * Draws the bar behind one grid row and picks the text colour to go with it, both from the same
 * flags. The paint method asks the current palette whether the skin is light and hands over to one
 * of two painters, then draws the grid line on top. The dark painter lays a glow for pointer or
 * selection over the row's bar, while the light one makes a single flat fill.
 */
#include "guide_web/grid/RowLook.h"

#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

// A QColor made from a QRgb ignores the alpha byte, so these values are opaque until an alpha is
// given.
constexpr QRgb kDarkPlaying = 0x448EC9;
constexpr QRgb kLightPlaying = 0x17C2FF;
constexpr QRgb kLightRanked = 0xEEEEEE;

/// A colour that comes out of black and goes back into it, at these 255ths of the width.
struct Fade
{
    int start;
    int full;
    int fullUntil;
};

constexpr Fade kMarkFade{10, 55, 200};
constexpr Fade kPointerFade{0, 30, 225};
/// Three columns end in text, which must stay readable up to the edge.
constexpr Fade kOpenPointerFade{0, 30, 255};

void paintFaded(QPainter &painter, const QRect &row, const QColor &color, qreal alpha, Fade fade)
{
    // Black takes the same alpha as the colour, so only the hue fades and the bar stays equally
    // see-through.
    const QColor edge = withAlpha(Qt::black, alpha);
    QLinearGradient gradient(row.left(), 0, row.right(), 0);
    // Set before the others because a later stop at the same position replaces it: a fullUntil of
    // 255 gives 255 / 255.0 = 1, and the colour then runs to the right edge.
    gradient.setColorAt(1, edge);
    gradient.setColorAt(fade.start / 255.0, edge);
    gradient.setColorAt(fade.full / 255.0, withAlpha(color, alpha));
    gradient.setColorAt(fade.fullUntil / 255.0, withAlpha(color, alpha));
    painter.fillRect(row, gradient);
}

void paintDark(QPainter &painter, const QRect &row, const Style &style, RowLook look, int columns)
{
    if (look.playing)
        paintFaded(painter, row, kDarkPlaying, 1, kMarkFade);
    else if (look.ranked)
        paintFaded(painter, row, style.color("backgroundGridColor"), 0.2, kMarkFade);
    else
        painter.fillRect(row, withAlpha(Qt::black, style.number("backgroundAlpha")));

    if (look.isLit()) {
        paintFaded(painter, row.adjusted(1, 1, 0, 0),
                   look.selected ? QColor(Qt::white) : style.color("rollOverColor"), 0.7,
                   columns == 3 ? kOpenPointerFade : kPointerFade);
    }
}

void paintLight(QPainter &painter, const QRect &row, const Style &style, RowLook look)
{
    // Being lit wins over playing here, as there is one fill and no layer above it.
    if (look.isLit())
        painter.fillRect(row, style.color(look.selected ? "selectionColor" : "rollOverColor"));
    else if (look.playing)
        painter.fillRect(row, QColor(kLightPlaying));
    else if (look.ranked)
        painter.fillRect(row, withAlpha(kLightRanked, 0.68));
    else
        painter.fillRect(row, style.color("backgroundGridColor", "backgroundAlpha", Qt::white));
}

} // namespace

void RowLook::paint(QPainter &painter, const QRect &row, const Style &style, int columns) const
{
    if (Palette::current().isLight)
        paintLight(painter, row, style, *this);
    else
        paintDark(painter, row, style, *this, columns);
    painter.fillRect(row.x(), row.y(), row.width(), 1, style.color("horizontalGridLineColor"));
}

QColor RowLook::textColor(const Style &style, bool started) const
{
    if (!playing && !isLit())
        return style.color(started ? "textColor" : "itemUnavailableTextColor");
    if (Palette::current().isLight)
        return style.color(started ? "textColor" : "itemUnavailableRollOverTextColor");
    // The dark skin ignores `started` for lit and playing rows.
    return style.color(isLit() ? "textRollOverColor" : "textSelectedColor");
}

} // namespace orvelin
