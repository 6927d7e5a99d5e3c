#include "platform/media/SoftwareVideoWidget.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <mpv/render.h>

#include <new>
#include <utility>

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

/// The device pixels that `units` cover where each unit is `ratio` pixels wide and high. The
/// picture is rendered at this size, and painted as it is wherever it is painted at the same ratio.
QSize devicePixels(QSize units, qreal horizontalRatio, qreal verticalRatio)
{
    return QSizeF(units.width() * horizontalRatio, units.height() * verticalRatio)
        .toSize()
        .expandedTo({1, 1});
}

/// Where a widget lies in a painter's device pixels. Qt begins it at the pixel nearest its corner
/// and rounds each far edge, so that it may cover a pixel more or less than its size.
struct Placement
{
    explicit Placement(const QPainter &painter, const QRect &widget)
    {
        const QRectF area = painter.deviceTransform().mapRect(QRectF(widget));
        corner = area.topLeft().toPoint();
        pixels =
            QRect(QPoint(), QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1) - corner);
    }

    /// Has the painter paint in device pixels, from the corner.
    void moveInto(QPainter &painter) const
    {
        painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y())
                                  * painter.deviceTransform().inverted()
                                  * painter.worldTransform());
    }

    /// Blackens what the picture leaves of the widget, in device pixels from the corner.
    void fillAround(QPainter &painter, const QRect &picture) const
    {
        for (const QRect &rest : QRegion(pixels) - QRegion(picture))
            painter.fillRect(rest, Qt::black);
    }

    QPoint corner;
    /// What the widget covers, from the corner.
    QRect pixels;
};

bool isScaleOnly(const QTransform &transform)
{
    return transform.type() <= QTransform::TxScale;
}

} // namespace

SoftwareVideoWidget::SoftwareVideoWidget(MpvHandle mpv)
    : m_surface(std::move(mpv))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_surface, &VideoSurface::updateRequested, this,
            &SoftwareVideoWidget::onUpdateRequested);
    connect(&m_surface, &VideoSurface::thawed, this, &SoftwareVideoWidget::showNewFrame);
    // The last frame is kept while the next stream comes; libmpv may have let go of it by then.
    connect(&m_surface, &VideoSurface::frozen, this, [this] {
        if (m_showing && !m_frameCurrent)
            renderFrame();
    });
    connect(&m_surface, &VideoSurface::cleared, this, &SoftwareVideoWidget::clearFrame);

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    m_surface.attach(parameters);
}

void SoftwareVideoWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool whole = (QRegion(rect()) - event->region()).isEmpty();
    if (m_showing && !m_surface.isFrozen()) {
        if (whole && (m_framePending || !m_frameCurrent) && renderStraight(painter))
            return;
        if (m_framePending || !m_frameCurrent || m_framePicture != pictureSize())
            renderFrame();
    }
    if (!m_showing) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    m_paintedInPart = m_paintedInPart || !whole;
    paintFrame(painter);
}

bool SoftwareVideoWidget::renderStraight(QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const QSize picture = pictureSize();
    auto *store = dynamic_cast<QImage *>(painter.paintEngine()->paintDevice());
    const bool fits = picture.width() % 2 == 0 && isScaleOnly(toDevice)
                      && devicePixels(size(), toDevice.m11(), toDevice.m22()) == picture && store
                      && (store->format() == QImage::Format_RGB32
                          || store->format() == QImage::Format_ARGB32_Premultiplied)
                      && store->isDetached();
    if (!fits)
        return false;
    const Placement place(painter, rect());
    const QRect target(place.corner, picture);
    // libmpv may write over the whole stride of each row that it renders, also beyond the picture's
    // right edge, so the picture must have its rows to itself: it spans the store from side to
    // side.
    if (target.left() != 0 || target.width() != store->width()
        || !place.pixels.translated(place.corner).contains(target)
        || !store->rect().contains(target)) {
        return false;
    }
    const qsizetype stride = store->bytesPerLine();
    // An image that is detached, as this one is, gives its pixels without copying them.
    uchar *pixels = store->bits() + target.top() * stride;
    if (reinterpret_cast<quintptr>(pixels) % kRowAlignment || stride % qsizetype(kRowAlignment))
        return false;

    const bool rendered = render(pixels, stride, picture);
    m_frameCurrent = false;
    place.moveInto(painter);
    if (!rendered) {
        clearFrame();
        place.fillAround(painter, {});
        return true;
    }
    if (std::exchange(m_framePending, false))
        emit m_surface.frameShown();
    place.fillAround(painter, QRect(QPoint(), picture));
    return true;
}

void SoftwareVideoWidget::paintFrame(QPainter &painter)
{
    const QRect source(QPoint(), m_framePicture);
    const QTransform toDevice = painter.deviceTransform();
    if (!isScaleOnly(toDevice)
        || devicePixels(size(), toDevice.m11(), toDevice.m22()) != m_framePicture) {
        painter.drawImage(QRectF(rect()), m_frame, source);
        return;
    }
    // Qt's painter copies an image row by row only where it does not scale, and at any other ratio
    // than 1 or 2 it takes the path that scales pixel by pixel, even where the sizes agree. So the
    // frame, which has the widget's size in device pixels, is drawn in device pixels.
    const Placement place(painter, rect());
    place.moveInto(painter);
    painter.drawImage(QPoint(), m_frame, source);
    place.fillAround(painter, source);
}

void SoftwareVideoWidget::resizeEvent(QResizeEvent *)
{
    // While frozen the picture is kept as it is, and scaled.
    if (!m_surface.isFrozen())
        m_frameCurrent = false;
}

void SoftwareVideoWidget::onUpdateRequested()
{
    if (!m_surface.takeUpdate())
        return;
    if (m_surface.isFrozen() || window()->isMinimized())
        m_surface.skipFrame();
    else
        showNewFrame();
}

void SoftwareVideoWidget::showNewFrame()
{
    m_showing = true;
    m_framePending = true;
    // Painted at once, the frame can go straight into the backing store. Where nothing paints now,
    // as in a window that is not exposed, it goes to m_frame, for libmpv waits for each frame.
    if (!std::exchange(m_paintedInPart, false))
        repaint();
    if (m_framePending) {
        renderFrame();
        update();
    }
}

QSize SoftwareVideoWidget::pictureSize() const
{
    return devicePixels(size(), devicePixelRatioF(), devicePixelRatioF());
}

void SoftwareVideoWidget::renderFrame()
{
    const QSize picture = pictureSize();
    // An odd width would put libmpv's scaler on a path several times slower.
    const QSize rendered(picture.width() + picture.width() % 2, picture.height());
    if (m_frame.size() != rendered)
        m_frame = alignedImage(rendered);
    m_framePicture = picture;
    if (!render(m_frame.bits(), m_frame.bytesPerLine(), rendered)) {
        clearFrame();
        return;
    }
    m_frameCurrent = true;
    if (std::exchange(m_framePending, false))
        emit m_surface.frameShown();
}

bool SoftwareVideoWidget::render(uchar *pixels, qsizetype stride, QSize size)
{
    int dimensions[] = {size.width(), size.height()};
    // Format_RGB32 wants its fourth byte opaque, which "bgr0" would leave undefined.
    char format[] = "bgra";
    auto bytesPerLine = std::size_t(stride);
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, dimensions},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &bytesPerLine},
        {MPV_RENDER_PARAM_SW_POINTER, pixels},
        {},
    };
    return m_surface.render(parameters);
}

void SoftwareVideoWidget::clearFrame()
{
    m_frame = {};
    m_framePicture = {};
    m_showing = false;
    m_framePending = false;
    m_frameCurrent = false;
    update();
}

} // namespace orvelin
