#include "player/VideoFit.h"

#include "core/GlobalConsts.h"

#include <algorithm>

namespace orvelin {

using namespace GlobalConsts;

namespace {

constexpr double kZoomFactor = 1.33;

QSizeF videoSize(int scaleModeNdx, QSizeF free)
{
    switch (scaleModeNdx) {
    case SCALE_MODE_16_9_NDX:
        return QSizeF(16, 9).scaled(free, Qt::KeepAspectRatio);
    case SCALE_MODE_4_3_NDX:
        return QSizeF(4, 3).scaled(free, Qt::KeepAspectRatio);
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
