/*
 * Paints the frame and background of an input field and tells how far its text must stay from the
 * edge. Both methods ask hasBorder(), so the text margin grows by 1 just when paint() draws a line
 * there.
 */
#include "skins/FieldSkin.h"

#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr qreal kOwnRadius = 3;

bool hasBorder(const Style &style)
{
    return style.value("borderVisible").toBool();
}

} // namespace

QMargins FieldSkin::textMargins(const Style &style)
{
    return style.padding() + (hasBorder(style) ? 1 : 0);
}

void FieldSkin::paint(QPainter &painter, const QRectF &rect, const Style &style,
                      SkinState state) const
{
    // A skin with its own background also uses its own radius and ignores the style's. Focus can
    // still replace that background below.
    const qreal radius = m_background ? kOwnRadius : style.number("cornerRadius", kOwnRadius);
    QColor background =
        m_background ? QColor(*m_background)
                     : style.color("contentBackgroundColor", "contentBackgroundAlpha", Qt::white);
    QColor border = style.color("borderColor", "borderAlpha", Qt::transparent);
    if (state.focused) {
        background = style.color("focusFieldColor", background);
        border = style.color("focusBorderColor", border);
    }

    const PainterScope scope(painter, state.phase == SkinState::Disabled ? kDisabledOpacity : 1);
    if (!hasBorder(style)) {
        painter.fillPath(roundedRect(rect, radius), background);
        return;
    }
    // Moving in by half a unit puts the pen, 1 wide, wholly inside the rectangle.
    const QPainterPath frame = roundedRect(inset(rect, 0.5), radius);
    painter.fillPath(frame, background);
    // A faint shade just under the top border, kept clear of the round corners: a width of 100
    // with radius 3 gives 94.
    painter.fillRect(QRectF(rect.x() + radius, rect.y() + 1, rect.width() - 2 * radius, 1),
                     withAlpha(Qt::black, 0.05));
    painter.strokePath(frame, QPen(border, 1));
}

} // namespace orvelin
