/*
 * Paints the track and thumb of scroll bars, single glyphs, and the filled part of progress bars.
 * The skins hold no state that changes: each paint takes its colours from the style, the phase or
 * the constructor's values. Track and thumb share slimPill(), so they line up when given the same
 * thickness.
 */
#include "skins/BarSkins.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr qreal kScrollBarWidth = 6;

struct ThumbColors
{
    QRgb first;
    QRgb second;
    qreal tintAlpha;
    qreal sheenAlpha;
};

/// By SkinState::Phase.
constexpr ThumbColors kThumbColors[] = {
    {0x7F8DA1, 0x7F8DA1, 0, 0},
    {0xC7C7C7, 0xB2B2B2, 0.33, 1},
    {0xBBBBBB, 0x8B8B8B, 0.33, 0.12},
    {0x7F8DA1, 0x7F8DA1, 0, 0},
};

/// The bar is drawn slimmer than the room in which the pointer can catch it.
QPainterPath slimPill(const QRectF &rect)
{
    // The shorter side counts, so this serves upright and level bars alike. A thickness of 15
    // gives a margin of 4.5 and leaves 6; below 6 the margin stays 0, as a negative one would
    // enlarge the shape.
    const qreal margin = (qMin(rect.width(), rect.height()) - kScrollBarWidth) / 2;
    return roundedRect(inset(rect, qMax(margin, 0.0)), kScrollBarWidth);
}

} // namespace

void ScrollTrackSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                            SkinState) const
{
    const PainterScope scope(painter);
    painter.fillPath(slimPill(rect), withAlpha(style.color("lineColor"), 0.55));
}

void ScrollThumbSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                            SkinState state) const
{
    const ThumbColors &colors = kThumbColors[state.phase];
    const QPainterPath shape = slimPill(rect);
    const QColor accent = style.color("accentColor");
    const PainterScope scope(painter);
    // The order matters: the opaque base comes first, then an even tint, then a sheen that fades
    // out downwards. In phases whose two alphas are 0, only the base shows.
    painter.fillPath(shape, verticalGradient(rect, colors.first, colors.second));
    painter.fillPath(shape, withAlpha(accent, colors.tintAlpha));
    painter.fillPath(
        shape, verticalGradient(rect, withAlpha(accent, colors.sheenAlpha), withAlpha(accent, 0)));
}

void GlyphSkin::paint(QPainter &painter, const QRectF &rect, const Style &style, SkinState) const
{
    // The colour is looked up by name at each paint. The skin keeps only pointers to both names,
    // so the strings must outlive it.
    Icons::paint(painter, rect, m_glyph, style.color(m_colorProperty));
}

void ProgressBarSkin::paint(QPainter &painter, const QRectF &rect, const Style &, SkinState) const
{
    // The gradient spans the filled part, not the whole bar, so even a short fill runs from the
    // start colour to the end colour.
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setStops({{0, m_start}, {1, m_end}});
    const QPainterPath shape = roundedRect(rect, rect.height());
    const PainterScope scope(painter);
    painter.fillPath(shape, gradient);
    painter.fillPath(shape,
                     verticalGradient(rect, withAlpha(Qt::white, 0.1), withAlpha(Qt::white, 0)));
    painter.fillPath(shape,
                     verticalGradient(rect, withAlpha(Qt::black, 0), withAlpha(Qt::black, 0.1)));
}

} // namespace orvelin
