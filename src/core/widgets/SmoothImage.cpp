/*
 * Takes a picture from the icon at each paint and fits it, centred, into the widget.
 */
#include "core/widgets/SmoothImage.h"

#include <QPainter>

namespace orvelin {

void SmoothImage::setSource(const QIcon &source)
{
    m_source = source;
    update();
}

void SmoothImage::paintEvent(QPaintEvent *)
{
    // An icon shrinks its pictures well but never enlarges one.
    const QPixmap picture = m_source.pixmap(size(), devicePixelRatio());
    if (picture.isNull())
        return;
    // A 100 by 50 picture in a 300 by 300 widget becomes 300 by 150.
    QRectF target({}, QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture, picture.rect());
}

} // namespace orvelin
