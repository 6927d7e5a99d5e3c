/*
 * Takes the engine's surface in as a child and places it again whenever the video's size, the
 * scale mode or the widget's own size changes.
 */
#include "platform/media/MediaContainer.h"

#include "platform/media/MediaEngine.h"

namespace orvelin {

MediaContainer::MediaContainer(MediaEngine &engine, QWidget *parent)
    : QWidget(parent)
    , m_surface(engine.surface())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_surface) {
        m_surface->setParent(this);
        // setParent() hides a widget, so it has to be shown again.
        m_surface->show();
    }
    connect(&engine, &MediaEngine::videoSizeChanged, this, [this](QSize size) {
        m_videoSize = size;
        placeSurface();
    });
}

void MediaContainer::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    placeSurface();
}

void MediaContainer::resizeEvent(QResizeEvent *)
{
    placeSurface();
}

void MediaContainer::placeSurface()
{
    if (m_surface)
        m_surface->setGeometry(scaledRect(m_scaleMode, m_videoSize, rect()).toRect());
}

} // namespace orvelin
