#include "core/JexCanvas.h"

#include "core/PopUpUtils.h"

namespace orvelin {

void JexCanvas::positionScreenToCenter()
{
    if (const auto position = PopUpUtils::centeredPosition(this))
        move(*position);
}

void JexCanvas::positionScreenToHorizontalCenter()
{
    if (const auto position = PopUpUtils::centeredPosition(this))
        move(position->x(), y());
}

} // namespace orvelin
