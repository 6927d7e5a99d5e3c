#pragma once

#include "platform/ui/Style.h"

namespace orvelin {

/// The channel lists and the bar are dark in both themes. Gives a control on them the
/// colours that this needs, whatever its style name.
inline void styleForDarkGround(QWidget *control)
{
    const Style ground = Style::named("darkGround");
    for (const char *property : {"color", "overColor", "lineColor"})
        Style::set(control, property, ground.color(property));
}

} // namespace orvelin
