#pragma once

#include <QRectF>

namespace orvelin {

enum class ScaleMode {
    Stretch,
    Letterbox,
    None, ///< The natural size.
    Zoom, ///< Fills the area and is cropped.
};

/// Where a picture lies, centred in the area. One of unknown size fills it.
QRectF scaledRect(ScaleMode mode, QSizeF picture, const QRectF &area);

} // namespace orvelin
