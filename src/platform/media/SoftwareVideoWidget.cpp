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

/// The device pixels that `units` cover where each unit is `ratio` pixels wide and high. The frame
/// is rendered at this size, and painted as it is wherever it is painted at the same ratio.
QSize devicePixels(QSize units, qreal horizontalRatio, qreal verticalRatio)
{
    return QSizeF(units.width() * horizontalRatio, units.height() * verticalRatio)
        .toSize()
        .expandedTo({1, 1});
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
    if (m_frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale
        || devicePixels(size(), toDevice.m11(), toDevice.m22()) != m_frame.size()) {
        painter.drawImage(rect(), m_frame);
        return;
    }
    // Qt's painter copies an image row by row only where it does not scale, and at any other ratio
    // than 1 or 2 it takes the path that scales pixel by pixel, even where the sizes agree. So the
    // frame, which has the widget's size in device pixels, is drawn in device pixels, from the
    // pixel at which Qt begins the widget.
    const QRectF area = toDevice.mapRect(QRectF(rect()));
    const QPoint corner = area.topLeft().toPoint();
    painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y())
                              * toDevice.inverted() * painter.worldTransform());
    painter.drawImage(QPoint(), m_frame);
    // Qt rounds each edge of the widget to a pixel, so that a far edge may lie a pixel beyond the
    // frame's, which would keep what was there before.
    const QRect widget(corner, QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1));
    for (const QRect &rest : QRegion(widget.translated(-corner)) - QRegion(m_frame.rect()))
        painter.fillRect(rest, Qt::black);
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
    const QSize pixelSize = devicePixels(size(), devicePixelRatioF(), devicePixelRatioF());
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
