/*
 * Strokes an accent-coloured rounded outline within the focus rectangle or, where a side is given,
 * a circle of that size centred on the picture at the left.
 */
#include "skins/FocusFrameSkin.h"

#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr qreal kStrokeWidth = 1.5;
constexpr qreal kPictureWidth = 16;

} // namespace

void FocusFrameSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                           SkinState) const
{
    QRectF frame = inset(rect, style.number("focusThickness"));
    if (frame.isEmpty())
        return;
    if (m_side) {
        const QPointF picture(frame.x() + style.number("focusPadding") + kPictureWidth / 2,
                              frame.center().y());
        frame.setSize({*m_side, *m_side});
        frame.moveCenter(picture);
    }

    const PainterScope scope(painter);
    const qreal radius = m_side ? *m_side / 2 : style.number("cornerRadius");
    // A pen straddles its path, so half of the 1.5 is taken off first and the outer edge meets the
    // frame.
    painter.strokePath(roundedRect(inset(frame, kStrokeWidth / 2), radius),
                       QPen(style.color("accentColor"), kStrokeWidth));
}

} // namespace orvelin
