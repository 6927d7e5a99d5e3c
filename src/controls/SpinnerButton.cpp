/*
 * Paints an arrow of fixed size from its style's skin: the background first, then the chevron for
 * its direction. The click is left to the owner to connect.
 */
#include "controls/SpinnerButton.h"

#include "platform/base/Trace.h"
#include "platform/ui/Style.h"
#include "skins/ArrowButtonSkin.h"

#include <QPainter>

namespace orvelin {

SpinnerButton::SpinnerButton(Direction direction, QSize size, QWidget *parent)
    : Button({}, "controlMenuItem", parent)
    , m_direction(direction)
{
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    // A mouse event that the arrow does not accept ends here instead of reaching the parent entry.
    setAttribute(Qt::WA_NoMousePropagation);
}

void SpinnerButton::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    // The style sheet gives every spinner button an arrow skin.
    const auto *skin = dynamic_cast<const ArrowButtonSkin *>(style.skin("skinClass"));
    // The cast gives null for a skin of another kind as well as for none, and skin is used
    // untested from here on.
    ORVELIN_CHECK(skin, return);

    const SkinState state = SkinState::of(this);
    QPainter painter(this);
    skin->paint(painter, rect(), style, state);
    // Naming the Active group keeps the palette colour the same in an inactive window or on a
    // disabled button.
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    skin->paintIcon(painter, rect(), style, state,
                    m_direction == Left ? "chevron_left" : "chevron_right");
}

} // namespace orvelin
