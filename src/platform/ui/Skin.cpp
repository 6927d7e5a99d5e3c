/*
 * Turns a widget's live flags into the state that its skin is painted with.
 */
#include "platform/ui/Skin.h"

#include "platform/ui/Focus.h"

#include <QAbstractButton>

namespace orvelin {

SkinState SkinState::of(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    SkinState state{.selected = button && button->isChecked(), .focused = Focus::isShownOn(widget)};
    // The order is the ranking: disabled beats pressed and pressed beats hovered, so a held button
    // under the pointer is Down.
    if (!widget->isEnabled())
        state.phase = Disabled;
    else if (button && button->isDown())
        state.phase = Down;
    else if (widget->underMouse())
        state.phase = Over;
    return state;
}

} // namespace orvelin
