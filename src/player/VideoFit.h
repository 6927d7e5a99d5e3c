#pragma once

#include <QRectF>

namespace orvelin {

/// The room that the panels take from the stage, at its top and at its right edge.
struct PanelRoom
{
    double height = 0;
    double width = 0;
};

/// Where the video area lies for a `SCALE_MODE_` index. It hangs from the top panel; one that is
/// too large for the free room reaches past the stage's bottom and left edges.
QRectF fitVideo(int scaleModeNdx, QSizeF stage, PanelRoom panels);

} // namespace orvelin
