/*
 * Paints a spinner's arrow button in two separate calls, paint() for the face and paintIcon() for
 * the glyph. Both take their opacity from opacity(), so that face and arrow fade together when the
 * button is disabled.
 */
#include "skins/ArrowButtonSkin.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

struct Stops
{
    QRgb shadow;
    QRgb fillTop;
    QRgb fillBottom;
};

/// By SkinState::Phase.
constexpr Stops kStops[] = {
    {0x000000, 0x5B6B80, 0x5B6B80},
    {0x000000, 0xBBBDBD, 0x9FA0A1},
    {0xFFFFFF, 0xAAAAAA, 0x929496},
    {0x000000, 0x5B6B80, 0x5B6B80},
};

} // namespace

void ArrowButtonSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                            SkinState state) const
{
    // The phase is used as an index without a check, so a new phase needs its own row in the
    // table.
    const Stops &stops = kStops[state.phase];
    const QPainterPath shape = roundedRect(rect, style.number("cornerRadius", 2));
    const PainterScope scope(painter, opacity(state));

    painter.fillPath(shape, withAlpha(stops.shadow, 0.04));
    painter.fillPath(shape, verticalGradient(rect, withAlpha(stops.fillTop, 0.3),
                                             withAlpha(stops.fillBottom, 0.3)));
    const QColor stroke =
        state.phase == SkinState::Down ? withAlpha(Qt::black, 0.25) : withAlpha(Qt::white, 0.04);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(stroke, 2));
}

void ArrowButtonSkin::paintIcon(QPainter &painter, const QRectF &rect, const Style &style,
                                SkinState state, QAnyStringView glyph) const
{
    // An "iconSize" of 24 with a scale of 0.5 gives a box of 12 by 12.
    const qreal side = style.number("iconSize") * m_iconScale;
    QRectF box(0, 0, side, side);
    box.moveCenter(rect.center());
    const PainterScope scope(painter, opacity(state));
    // The caller has to set the pen before the call.
    Icons::paint(painter, box, glyph, painter.pen().color());
}

qreal ArrowButtonSkin::opacity(SkinState state) const
{
    // A disabled opacity of 0 makes the whole button vanish, arrow included.
    return state.phase == SkinState::Disabled ? m_disabledOpacity : 1;
}

} // namespace orvelin
