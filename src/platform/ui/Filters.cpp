#include "platform/ui/Filters.h"

#include "platform/ui/Downscale.h"
#include "platform/ui/PaintingEvents.h"

#include <QLabel>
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
/// widget larger than laid out, and so off its place. The halo is drawn once into a picture of its
/// own and kept until the widget changes, for its parent may be painted at every frame of a
/// picture beneath.
class Glow final : public QObject
{
public:
    Glow(QWidget *glowing, const QColor &color, qreal radius)
        : QObject(glowing)
        , m_glowing(glowing)
        , m_color(color)
        , m_reach(std::max(1, qRound(radius / 2)))
    {
        glowing->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_glowing) {
            if (changesLook(event->type()))
                m_halo = {};
            return false;
        }
        if (event->type() != QEvent::Paint || watched != m_glowing->parentWidget()
            || !m_glowing->isVisible())
            return false;
        // The parent paints first: what lies under the halo.
        watched->event(event);
        paint(*m_glowing->parentWidget(), *static_cast<QPaintEvent *>(event));
        return true;
    }

    static bool changesLook(QEvent::Type type)
    {
        return PaintingEvents::changesOf(type).testFlag(PaintingEvents::Change::Look);
    }

    /// What the widget shows besides its look: a label's text.
    QString content() const
    {
        const auto *label = qobject_cast<const QLabel *>(m_glowing);
        return label ? label->text() : QString();
    }

    void paint(QWidget &parent, const QPaintEvent &event)
    {
        const qreal ratio = m_glowing->devicePixelRatio();
        if (m_halo.isNull() || m_halo.devicePixelRatio() != ratio || m_haloContent != content())
            drawHalo(ratio);
        QPainter painter(&parent);
        painter.setClipRegion(event.region());
        painter.drawPixmap(m_glowing->pos() - QPoint(m_reach, m_reach), m_halo);
    }

    void drawHalo(qreal ratio)
    {
        QPixmap shape = Downscale::picture(m_glowing, QWidget::DrawChildren);
        {
            QPainter onShape(&shape);
            onShape.setCompositionMode(QPainter::CompositionMode_SourceIn);
            onShape.fillRect(QRectF(QPointF(), shape.deviceIndependentSize()), m_color);
        }
        const QSize units = m_glowing->size() + 2 * QSize(m_reach, m_reach);
        m_halo = QPixmap((QSizeF(units) * ratio).toSize().expandedTo({1, 1}));
        m_halo.setDevicePixelRatio(ratio);
        m_halo.fill(Qt::transparent);
        m_haloContent = content();
        QPainter painter(&m_halo);
        // As the parent's painter is, where the screen has fewer pixels than units.
        if (ratio < 1)
            painter.scale(ratio, ratio);
        // A ring of copies for each unit of reach, fainter as they lie further out, looks like
        // the blur that Qt's shadow of this radius shows. Laid over one another here, they give
        // what they would give laid one by one over the parent.
        const QPointF middle(m_reach, m_reach);
        for (int ring = m_reach; ring >= 1; --ring) {
            painter.setOpacity(kNearestOpacity * (1 - qreal(ring - 1) / m_reach));
            for (const QPointF direction : kDirections)
                painter.drawPixmap(middle + direction * ring, shape);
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
    /// How far the halo reaches beyond the widget, in units.
    int m_reach;
    /// The halo, with a margin of the reach all round; null until drawn, and after a change.
    QPixmap m_halo;
    QString m_haloContent;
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
