#include "platform/ui/Filters.h"

#include "platform/ui/Downscale.h"

#include <QMatrix4x4>
#include <QPaintEvent>
#include <QPainter>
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

/// Paints the halo of a widget on its parent, after the parent's own painting and so beneath the
/// widget. Qt's shadow effect would do the same, but below a device pixel ratio of 1 it draws its
/// widget larger than laid out, and so off its place.
class Glow final : public QObject
{
public:
    Glow(QWidget *glowing, const QColor &color, qreal radius)
        : QObject(glowing)
        , m_glowing(glowing)
        , m_color(color)
        , m_radius(radius)
    {}

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || watched != m_glowing->parentWidget()
            || !m_glowing->isVisible())
            return false;
        // The parent paints first: what lies under the halo.
        watched->event(event);
        paint(*m_glowing->parentWidget(), *static_cast<QPaintEvent *>(event));
        return true;
    }

    void paint(QWidget &parent, const QPaintEvent &event) const
    {
        QPixmap shape = Downscale::picture(m_glowing, QWidget::DrawChildren);
        {
            QPainter onShape(&shape);
            onShape.setCompositionMode(QPainter::CompositionMode_SourceIn);
            onShape.fillRect(QRectF(QPointF(), shape.deviceIndependentSize()), m_color);
        }
        QPainter painter(&parent);
        painter.setClipRegion(event.region());
        // A ring of copies for each unit of reach, fainter as they lie further out, looks like
        // the blur that Qt's shadow of this radius shows.
        const int reach = std::max(1, qRound(m_radius / 2));
        for (int ring = reach; ring >= 1; --ring) {
            painter.setOpacity(kNearestOpacity * (1 - qreal(ring - 1) / reach));
            for (const QPointF direction : kDirections)
                painter.drawPixmap(m_glowing->pos() + direction * ring, shape);
        }
    }

    static constexpr qreal kNearestOpacity = 0.6;
    static constexpr qreal kDiagonal = 0.7071;
    static constexpr QPointF kDirections[] = {{1, 0},
                                              {-1, 0},
                                              {0, 1},
                                              {0, -1},
                                              {kDiagonal, kDiagonal},
                                              {kDiagonal, -kDiagonal},
                                              {-kDiagonal, kDiagonal},
                                              {-kDiagonal, -kDiagonal}};

    QWidget *m_glowing;
    QColor m_color;
    qreal m_radius;
};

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
    if (QWidget *parent = widget->parentWidget())
        parent->installEventFilter(new Glow(widget, color, radius));
}

} // namespace orvelin
