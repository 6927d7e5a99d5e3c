#include "player/VideoFit.h"

#include "core/GlobalConsts.h"

#include <algorithm>

namespace orvelin {

using namespace GlobalConsts;

namespace {

constexpr double kZoomFactor = 1.33;

/// The largest size of `shape` that the free room holds. A stage is a whole number of units, so a
/// screen of the shape can leave it short of the shape by a fraction of a unit; the picture then
/// takes the whole room rather than leave a column of pixels bare, and a full-screen picture keeps
/// the screen's width exactly.
QSizeF shaped(QSizeF shape, QSizeF free)
{
    const QSizeF size = shape.scaled(free, Qt::KeepAspectRatio);
    const QSizeF gap = free - size;
    return gap.width() < 1 && gap.height() < 1 ? free : size;
}

QSizeF videoSize(int scaleModeNdx, QSizeF free)
{
    switch (scaleModeNdx) {
    case SCALE_MODE_16_9_NDX:
        return shaped(QSizeF(16, 9), free);
    case SCALE_MODE_4_3_NDX:
        return shaped(QSizeF(4, 3), free);
    case SCALE_MODE_ZOOM_NDX:
        return videoSize(SCALE_MODE_4_3_NDX, free) * kZoomFactor;
    default:
        return free;
    }
}

} // namespace

QRectF fitVideo(int scaleModeNdx, QSizeF stage, PanelRoom panels)
{
    const QSizeF free = (stage - QSizeF(panels.width, panels.height)).expandedTo({1, 1});
    const QSizeF size = videoSize(scaleModeNdx, free);
    const double right = panels.width + std::max((free.width() - size.width()) / 2, 0.0);
    return {QPointF(stage.width() - right - size.width(), panels.height), size};
}

} // namespace orvelin
