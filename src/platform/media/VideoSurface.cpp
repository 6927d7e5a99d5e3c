#include "platform/media/VideoSurface.h"

#include "platform/media/MediaTrace.h"

#include <QDebug>

#include <mpv/render.h>

#include <utility>

namespace orvelin {

VideoSurface::VideoSurface(MpvHandle mpv)
    : m_mpv(std::move(mpv))
{}

VideoSurface::~VideoSurface()
{
    detach();
}

bool VideoSurface::attach(std::span<mpv_render_param> parameters)
{
    if (!m_mpv || m_context)
        return isAttached();

    if (const int error = mpv_render_context_create(&m_context, m_mpv.get(), parameters.data());
        error < 0) {
        qCWarning(lcMedia) << "Cannot show video:" << mpv_error_string(error);
        m_context = nullptr;
        return false;
    }
    const auto postUpdate = [](void *self) {
        QMetaObject::invokeMethod(static_cast<VideoSurface *>(self), &VideoSurface::updateRequested,
                                  Qt::QueuedConnection);
    };
    mpv_render_context_set_update_callback(m_context, postUpdate, this);
    emit attached();
    return true;
}

void VideoSurface::detach()
{
    if (m_context)
        mpv_render_context_free(std::exchange(m_context, nullptr));
}

bool VideoSurface::takeUpdate()
{
    if (!m_context || !(mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME))
        return false;
    emit frameComing();
    return true;
}

bool VideoSurface::render(std::span<mpv_render_param> parameters)
{
    return m_context && mpv_render_context_render(m_context, parameters.data()) >= 0;
}

void VideoSurface::skipFrame()
{
    int skip = 1;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip}, {}};
    render(parameters);
}

void VideoSurface::setFrozen(bool frozen)
{
    if (std::exchange(m_frozen, frozen) == frozen)
        return;
    if (frozen)
        emit this->frozen();
    else
        emit thawed();
}

} // namespace orvelin
