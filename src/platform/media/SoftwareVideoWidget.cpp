#include "platform/media/SoftwareVideoWidget.h"

#include <QPainter>

#include <mpv/render.h>

#include <new>

namespace orvelin {

namespace {

// libmpv falls back to a much slower scaler for rows that are not aligned like this.
constexpr std::size_t kRowAlignment = 64;
constexpr std::size_t kBytesPerPixel = 4;

QImage alignedImage(QSize size)
{
    const std::size_t stride =
        (size.width() * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    void *pixels = ::operator new (stride *size.height(), std::align_val_t{kRowAlignment});
    const auto release = [](void *data) {
        ::operator delete (data, std::align_val_t{kRowAlignment});
    };
    return {static_cast<uchar *>(pixels), size.width(), size.height(), qsizetype(stride),
            QImage::Format_RGB32,         release,      pixels};
}

} // namespace

SoftwareVideoWidget::SoftwareVideoWidget(MpvHandle mpv)
    : m_surface(std::move(mpv))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_surface, &VideoSurface::updateRequested, this,
            &SoftwareVideoWidget::onUpdateRequested);
    connect(&m_surface, &VideoSurface::thawed, this, &SoftwareVideoWidget::renderFrame);
    connect(&m_surface, &VideoSurface::cleared, this, &SoftwareVideoWidget::clearFrame);

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    m_surface.attach(parameters);
}

void SoftwareVideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_frame);
}

void SoftwareVideoWidget::resizeEvent(QResizeEvent *)
{
    if (!m_surface.isFrozen())
        renderFrame();
}

void SoftwareVideoWidget::onUpdateRequested()
{
    if (!m_surface.takeUpdate())
        return;
    if (m_surface.isFrozen() || window()->isMinimized())
        m_surface.skipFrame();
    else
        renderFrame();
}

void SoftwareVideoWidget::renderFrame()
{
    const QSize pixelSize = (size() * devicePixelRatioF()).expandedTo({1, 1});
    if (m_frame.size() != pixelSize)
        m_frame = alignedImage(pixelSize);

    int dimensions[] = {pixelSize.width(), pixelSize.height()};
    // Format_RGB32 wants its fourth byte opaque, which "bgr0" would leave undefined.
    char format[] = "bgra";
    auto stride = std::size_t(m_frame.bytesPerLine());
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, dimensions},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, m_frame.bits()},
        {},
    };
    if (!m_surface.render(parameters)) {
        clearFrame();
        return;
    }
    update();
    emit m_surface.frameShown();
}

void SoftwareVideoWidget::clearFrame()
{
    m_frame = {};
    update();
}

} // namespace orvelin
