#pragma once

#include "platform/ui/Style.h"

namespace orvelin {

/// The channel lists and the bar are dark in both themes. Gives a picture button on them the
/// colours that this needs, whatever its style name.
inline void styleForDarkGround(QWidget *button)
{
    const Style ground = Style::named("darkGround");
    for (const char *property : {"color", "overColor"})
        Style::set(button, property, ground.color(property));
}

} // namespace orvelin
