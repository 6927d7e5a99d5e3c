/*
 * Draws widgets at a device pixel ratio below 1 by putting the ratio into the painter's own
 * transform. Two graphics effects do so while Qt paints, one for the whole stage and one for a
 * single faded widget, and a separate function renders a widget into a pixmap. They can nest: once
 * one of them has scaled the painter, the effects further in find the scaling in the world
 * transform and do not apply the ratio again.
 */
#include "platform/ui/Downscale.h"

#include <QGraphicsOpacityEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace orvelin::Downscale {
namespace {

qreal ratioOf(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatio() : 1;
}

/// From widget units to device pixels. A painter that scales already was scaled for the ratio.
QTransform toDevice(const QPainter &painter, qreal ratio)
{
    // The ratio comes after the world transform, so that offsets shrink too: at 0.5 a translation
    // by 10 units puts the origin on pixel 5.
    const QTransform world = painter.worldTransform();
    return world.isScaling() ? world : world * QTransform::fromScale(ratio, ratio);
}

/// The units that the device pixels of `region` cover, in a painter that draws from the origin.
QRegion unitsOf(const QRegion &region, qreal ratio)
{
    QRegion units;
    // Rounded outwards, so that a unit lying only partly under a pixel is still drawn: at 0.75 the
    // pixel at 1 spans units 1.33 to 2.67 and gives 1 to 3.
    for (const QRect &rect : region) {
        units +=
            QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio)
                .toAlignedRect();
    }
    return units;
}

/// Takes over the drawing of the stage with everything on it.
class StageEffect final : public QGraphicsEffect
{
public:
    explicit StageEffect(QWidget *stage)
        : QGraphicsEffect(stage)
        , m_stage(stage)
    {}

private:
    void draw(QPainter *painter) override
    {
        const qreal ratio = ratioOf(*painter);
        if (ratio >= 1 || painter->worldTransform().isScaling()) {
            drawSource(painter);
            return;
        }
        // Qt hands the stage's effect the part to be drawn as the engine's clip.
        QRegion region = m_stage->rect();
        // An empty system clip sets no limit, so the whole stage is drawn then.
        if (const QRegion clip = painter->paintEngine()->systemClip();
            !clip.isEmpty() && painter->worldTransform().isIdentity())
            region &= unitsOf(clip, ratio);
        painter->save();
        painter->setWorldTransform(toDevice(*painter, ratio));
        // The region's corner goes to the target point.
        m_stage->render(painter, region.boundingRect().topLeft(), region,
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter->restore();
    }

    QWidget *m_stage;
};

class OpacityEffect final : public QGraphicsOpacityEffect
{
public:
    explicit OpacityEffect(QWidget *widget)
        : QGraphicsOpacityEffect(widget)
        , m_widget(widget)
    {}

private:
    void draw(QPainter *painter) override
    {
        const qreal ratio = ratioOf(*painter);
        if (ratio >= 1) {
            QGraphicsOpacityEffect::draw(painter);
            return;
        }
        const QTransform transform = toDevice(*painter, ratio);
        const QRect target = transform.mapRect(QRectF(m_widget->rect())).toAlignedRect();
        if (target.isEmpty())
            return;
        // Drawn at full strength first and blended as one picture, so that overlapping children do
        // not show through each other.
        QImage picture(target.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter onPicture(&picture);
            // Moves the target's corner to the picture's: a target beginning at pixel 40 is
            // shifted by -40.
            onPicture.setWorldTransform(transform
                                        * QTransform::fromTranslate(-target.x(), -target.y()));
            m_widget->render(&onPicture, {}, {}, QWidget::DrawChildren);
        }
        painter->save();
        // The target is in device pixels already; with the old transform it would be moved and
        // scaled twice.
        painter->setWorldTransform({});
        painter->setOpacity(painter->opacity() * opacity());
        painter->drawImage(target.topLeft(), picture);
        painter->restore();
    }

    QWidget *m_widget;
};

} // namespace

void install(QWidget *stage)
{
    if (stage->devicePixelRatio() < 1)
        stage->setGraphicsEffect(new StageEffect(stage));
}

bool scalesOnly(const QGraphicsEffect *effect)
{
    // The effect class declares no Q_OBJECT, so qobject_cast cannot tell it apart. Null gives
    // false.
    return dynamic_cast<const StageEffect *>(effect) != nullptr;
}

QGraphicsOpacityEffect *makeOpacityEffect(QWidget *widget)
{
    return new OpacityEffect(widget);
}

QPixmap picture(QWidget *widget, QWidget::RenderFlags flags)
{
    const qreal ratio = widget->devicePixelRatio();
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (ratio < 1)
        painter.scale(ratio, ratio);
    widget->render(&painter, {}, {}, flags);
    return picture;
}

} // namespace orvelin::Downscale
