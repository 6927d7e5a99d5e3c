/*
 * Loads one picture on construction and paints it where scaledRect() puts it, worked out anew at
 * each paint.
 */
#include "platform/media/PosterElement.h"

#include <QPainter>

namespace orvelin {

PosterElement::PosterElement(const QUrl &address, ScaleMode scaleMode, QWidget *parent)
    : QWidget(parent)
    , m_scaleMode(scaleMode)
{
    // Clicks go through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_loader, &HttpLoader::completed, this, [this] {
        // Bytes that are no picture give a null image, so isLoaded() stays false.
        m_image = QImage::fromData(m_loader.data());
        update();
    });
    m_loader.load(address);
}

void PosterElement::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    update();
}

void PosterElement::paintEvent(QPaintEvent *)
{
    if (!isLoaded())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaledRect(m_scaleMode, m_image.size(), rect()), m_image);
}

} // namespace orvelin
