#include "platform/ui/Filters.h"

#include <QGraphicsDropShadowEffect>
#include <QMatrix4x4>
#include <QPixmapCache>
#include <QWidget>

namespace orvelin {
namespace {

constexpr QVector3D kLuminance(0.213F, 0.715F, 0.072F);

QMatrix4x4 matrixOf(const ColorFilter &filter)
{
    QMatrix4x4 grey;
    for (int row = 0; row < 3; ++row)
        grey.setRow(row, QVector4D(kLuminance, 0));
    const float saturation = 1 + float(filter.saturation) / 100;
    const QVector3D white(1, 1, 1);

    // A point meets these from the last to the first.
    QMatrix4x4 matrix = QMatrix4x4() * saturation + grey * (1 - saturation);
    matrix.rotate(float(filter.hue), white);
    matrix.translate(white * 128);
    matrix.scale(1 + float(filter.contrast) / 100);
    matrix.translate(white * float(filter.brightness - 128));
    return matrix;
}

int channel(float value)
{
    return qBound(0, qRound(value), 255);
}

} // namespace

QImage ColorFilter::applied(QImage image) const
{
    image.convertTo(QImage::Format_ARGB32);
    const QMatrix4x4 matrix = matrixOf(*this);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb in = line[x];
            const QVector3D out =
                matrix.map(QVector3D(float(qRed(in)), float(qGreen(in)), float(qBlue(in))));
            line[x] = qRgba(channel(out.x()), channel(out.y()), channel(out.z()), qAlpha(in));
        }
    }
    return image;
}

QPixmap ColorFilter::applied(const QPixmap &pixmap) const
{
    const QString key = QString::asprintf("filter %lld %d %d %d %d", pixmap.cacheKey(), brightness,
                                          contrast, hue, saturation);
    QPixmap result;
    if (!QPixmapCache::find(key, &result)) {
        result = QPixmap::fromImage(applied(pixmap.toImage()));
        QPixmapCache::insert(key, result);
    }
    return result;
}

void setGlow(QWidget *widget, const QColor &color, qreal radius)
{
    auto *glow = new QGraphicsDropShadowEffect(widget);
    glow->setColor(color);
    glow->setBlurRadius(radius);
    glow->setOffset(0);
    widget->setGraphicsEffect(glow);
}

} // namespace orvelin
