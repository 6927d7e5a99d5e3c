/*
 * Scales the picture as the mode asks, then centres it in the area.
 */
#include "platform/media/ScaleMode.h"

namespace orvelin {

QRectF scaledRect(ScaleMode mode, QSizeF picture, const QRectF &area)
{
    if (mode == ScaleMode::Stretch || picture.isEmpty())
        return area;
    if (mode != ScaleMode::None) {
        // In an area of 1600x900, a picture of 400x300 becomes 1200x900 with Letterbox and
        // 1600x1200 with Zoom.
        picture.scale(area.size(), mode == ScaleMode::Letterbox ? Qt::KeepAspectRatio
                                                                : Qt::KeepAspectRatioByExpanding);
    }
    QRectF rect({}, picture);
    rect.moveCenter(area.center());
    return rect;
}

} // namespace orvelin
