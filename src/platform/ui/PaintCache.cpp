#include "platform/ui/PaintCache.h"

#include "platform/ui/DevicePixels.h"
#include "platform/ui/PaintingEvents.h"

#include <QChildEvent>
#include <QGraphicsEffect>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace orvelin {

PaintCache::PaintCache(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    watch(widget);
}

void PaintCache::refresh()
{
    forget();
    m_widget->update();
}

void PaintCache::update(QWidget *widget)
{
    // What is hidden shows nothing, and it is in the picture again once it shows.
    if (!widget->isVisible())
        return;
    widget->update();
    for (QWidget *shown = widget; shown; shown = shown->parentWidget()) {
        if (auto *cache = shown->findChild<PaintCache *>(QString(), Qt::FindDirectChildrenOnly))
            cache->refresh();
    }
}

void PaintCache::forget()
{
    // What the widgets go through as they are drawn, such as their polish, is in the picture.
    if (m_drawing)
        return;
    m_picture = {};
    releaseEffects();
    // Queued, it comes before the paint that Qt puts off until the events in hand are handled.
    if (!std::exchange(m_drawingDue, true))
        QMetaObject::invokeMethod(this, &PaintCache::drawPicture, Qt::QueuedConnection);
}

void PaintCache::watch(QObject *object)
{
    // A window made on the widget is not in its picture, and paints itself.
    if (object != m_widget && static_cast<QWidget *>(object)->isWindow())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

void PaintCache::unwatch(QObject *object)
{
    object->removeEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            unwatch(child);
    }
}

bool PaintCache::inPicture(const QObject *object) const
{
    return object == m_widget || m_widget->isAncestorOf(static_cast<const QWidget *>(object));
}

bool PaintCache::changesLook(QEvent::Type type)
{
    using enum PaintingEvents::Change;
    // Where the pointer is and what it presses often shows; where it moves within a widget
    // seldom does.
    return PaintingEvents::changesOf(type).testAnyFlags(Look | Place | Language | PointerOver
                                                        | PointerOut | Press);
}

bool PaintCache::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded || type == QEvent::ChildRemoved) {
        // What leaves is out of the picture, so that its changes are no reason to draw the
        // picture anew, and goes on painting itself wherever it is put. One made a window of its
        // own stays a child and watched: inPicture() tells of it.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            type == QEvent::ChildAdded ? watch(child) : unwatch(child);
        forget();
        return false;
    }
    // The widget's own move changes nothing in its picture.
    if (changesLook(type) && !(watched == m_widget && type == QEvent::Move)) {
        forget();
        return false;
    }
    if (type != QEvent::Paint || m_drawing)
        return false;
    bool current =
        !m_picture.isNull() && m_picture.devicePixelRatio() == m_widget->devicePixelRatio();
    // The widgets on it are in the picture, unless the widget itself has just been painted as
    // usual, or one has since been made a window of its own.
    if (watched != m_widget)
        return current && !m_lastPlace && inPicture(watched);
    QPainter painter(m_widget);
    const QTransform toDevice = painter.deviceTransform();
    const QPointF place = DevicePixels::withinPixel(toDevice.map(QPointF()));
    current = current && toDevice.type() <= QTransform::TxScale
              && qFuzzyCompare(toDevice.m11(), m_picture.devicePixelRatio())
              && qFuzzyCompare(toDevice.m22(), m_picture.devicePixelRatio());
    // A widget cannot be drawn into a picture while it paints, so a paint that cannot use the
    // picture goes as usual.
    if (current && !samePlace(place, m_pictureOffset)) {
        // It begins elsewhere within a pixel: it has moved by less than a pixel, as at each step
        // of a slide, or it is painted elsewhere than the window, such as into a picture of it.
        // The picture is drawn there only once a paint finds it where the last one did, since
        // one drawn at each step would be used by none.
        painter.end();
        if (m_lastPlace && samePlace(place, *m_lastPlace))
            forget();
        m_lastPlace = place;
        return false;
    }
    m_lastPlace.reset();
    if (!current) {
        painter.end();
        forget();
        return false;
    }
    const QPointF corner = toDevice.map(QPointF());
    painter.setClipRegion(static_cast<QPaintEvent *>(event)->region());
    // In device pixels, from the pixel on which Qt begins the widget.
    const QPointF first = corner - m_pictureOffset;
    painter.setWorldTransform(QTransform::fromTranslate(first.x(), first.y()) * toDevice.inverted()
                              * painter.worldTransform());
    painter.drawPixmap(QRectF(QPointF(), m_picture.size()), m_picture, QRectF(m_picture.rect()));
    return true;
}

bool PaintCache::samePlace(const QPointF &one, const QPointF &other)
{
    return (one - other).manhattanLength() < 1e-3;
}

void PaintCache::drawPicture()
{
    m_drawingDue = false;
    if (!m_widget->isVisible() || m_widget->devicePixelRatio() < 1)
        return;
    // Qt paints the widget's background on the screen before its paint, whatever filters it, so
    // the picture leaves it out. Nor has it a window's background: it lies over what is beneath.
    const bool styled = m_widget->testAttribute(Qt::WA_StyledBackground);
    const bool filled = m_widget->autoFillBackground();
    m_widget->setAttribute(Qt::WA_StyledBackground, false);
    m_widget->setAutoFillBackground(false);
    m_drawing = true;
    // The pixels from the one on which Qt begins the widget in its window to the one on which it
    // ends it, which at most ratios are not as many as its size in pixels; in them the widget is
    // drawn as far into its first pixel as it lies there.
    const qreal ratio = m_widget->devicePixelRatio();
    const QPointF corner = QPointF(m_widget->mapTo(m_widget->window(), QPoint())) * ratio;
    const QPointF end = corner + QPointF(m_widget->width(), m_widget->height()) * ratio;
    m_pictureOffset = DevicePixels::withinPixel(corner);
    const QSize pixels = DevicePixels::covered(corner, end).size();
    m_picture = QPixmap(pixels.expandedTo({1, 1}));
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    {
        QPainter painter(&m_picture);
        painter.translate(m_pictureOffset / ratio);
        m_widget->render(&painter, {}, {}, QWidget::DrawChildren);
    }
    holdEffects();
    m_drawing = false;
    m_widget->setAttribute(Qt::WA_StyledBackground, styled);
    m_widget->setAutoFillBackground(filled);
}

void PaintCache::holdEffects()
{
    for (QWidget *child : m_widget->findChildren<QWidget *>()) {
        QGraphicsEffect *effect = child->graphicsEffect();
        if (!effect || !effect->isEnabled() || !inPicture(child))
            continue;
        m_switching = true;
        effect->setEnabled(false);
        m_switching = false;
        m_heldEffects.emplace_back(effect);
        connect(effect, &QGraphicsEffect::enabledChanged, this, [this, effect] {
            if (m_switching)
                return;
            // Its owner has decided, and the effect is no longer the cache's to switch on.
            disconnect(effect, nullptr, this, nullptr);
            std::erase(m_heldEffects, effect);
        });
    }
}

void PaintCache::releaseEffects()
{
    for (const QPointer<QGraphicsEffect> &effect : std::exchange(m_heldEffects, {})) {
        if (!effect)
            continue;
        disconnect(effect, nullptr, this, nullptr);
        m_switching = true;
        effect->setEnabled(true);
        m_switching = false;
    }
}

} // namespace orvelin
