/*
 * Lays an overlay around one target widget and paints the target's focus skin in it. surround()
 * sets the geometry, and each paint reads the style and state again, so both must derive the
 * margins from the same two style numbers.
 */
#include "platform/ui/FocusRing.h"

#include "platform/ui/Style.h"

#include <QPainter>

namespace orvelin {

FocusRing::FocusRing(QWidget *host)
    : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FocusRing::surround(QWidget *target)
{
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    const Style style = Style::of(target);
    const int down = qCeil(style.number("focusThickness"));
    const int across = down + qCeil(style.number("focusPadding"));
    // The sides make room for thickness and padding, top and bottom for the thickness alone. With
    // thickness 2 and padding 3, a 100 by 40 target gets a 110 by 44 ring.
    setGeometry(QRect(target->mapTo(parentWidget(), QPoint()), target->size())
                    .adjusted(-across, -down, across, down));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(m_target);
    const Skin *skin = style.skin("focusSkin");
    if (!m_target || !skin)
        return;

    QPainter painter(this);
    const SkinState state = SkinState::of(m_target);
    if (const qreal padding = style.number("focusPadding"); padding > 0 && state.focused) {
        const qreal thickness = style.number("focusThickness");
        const QRectF plate = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
        // The ends reach a little into the control, so that no seam shows at a fractional scale.
        const qreal end = padding + 0.4;
        // The whole plate is painted twice, each time clipped to one end. With the numbers 2 and 3
        // the left strip runs from 2 to 5.4, and the control begins at 5.
        for (const qreal left : {plate.left(), plate.right() - end}) {
            painter.setClipRect(QRectF(left, plate.top(), end, plate.height()));
            style.paintBox(painter, plate, style.color("focusFillColor"));
        }
        painter.setClipping(false);
    }
    skin->paint(painter, rect(), style, state);
}

} // namespace orvelin
