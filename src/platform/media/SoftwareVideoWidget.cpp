#include "platform/media/SoftwareVideoWidget.h"

#include "platform/media/MediaTrace.h"
#include "platform/media/SharedPicture.h"
#include "platform/ui/DevicePixels.h"
#include "platform/ui/Downscale.h"

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <mpv/render.h>

#include <cstring>
#include <new>
#include <utility>

namespace orvelin {

namespace {

// libmpv's scaler writes straight into a target whose first pixel and rows lie on multiples of
// this many bytes. Into any other it scales into a frame of its own and copies that, which costs
// as much as the copy that the straight path saves.
constexpr std::size_t kRowAlignment = 32;
constexpr std::size_t kBytesPerPixel = 4;
// It writes each row in whole blocks counted from the row's first pixel, also past the target's
// width: where it only converts a frame of the target's own size, on a CPU with AVX2, blocks of
// two of its vector registers, and narrower ones where it scales; registers twice as wide would
// make blocks twice as wide. What lies past the width belongs to whatever is beside the picture,
// and past the last row to nothing. So it writes only into rows with room up to a whole number of
// blocks of two AVX-512 registers: the rows' own padding, pixels beside the picture that are saved
// and put back, or none where the picture fills its rows with whole blocks.
constexpr std::size_t kWrittenBytes = 128;
static_assert(kWrittenBytes % kRowAlignment == 0);
constexpr int kWrittenPixels = int(kWrittenBytes / kBytesPerPixel);
/// How many frames in a row without a paint in part above the picture it takes to stop keeping
/// what such paints covered: five seconds of them, well beyond the second after which a clock
/// above the picture changes. Each paint that finds nothing kept costs a whole frame rendered
/// again.
constexpr int kFramesToForgetRepaints = 125;
/// How long after a put its answer is asked for where no frame followed, which asks first. Longer
/// than the frames of common streams are apart, so that playing costs no wait for the server.
constexpr auto kPutAnswerWait = 100ms;

/// Copies `area` of `from` to `to`, where it begins at `at`. Both have four bytes a pixel.
void copyPixels(const QImage &from, const QRect &area, QImage &to, QPoint at)
{
    const qsizetype bytes = area.width() * qsizetype(kBytesPerPixel);
    for (int row = 0; row < area.height(); ++row) {
        std::memcpy(to.scanLine(at.y() + row) + at.x() * kBytesPerPixel,
                    from.constScanLine(area.top() + row) + area.left() * kBytesPerPixel,
                    std::size_t(bytes));
    }
}

/// Pixels that libmpv can scale into straight, each row with room for all that it writes.
QImage alignedImage(QSize size)
{
    const std::size_t stride =
        (size.width() * kBytesPerPixel + kWrittenBytes - 1) / kWrittenBytes * kWrittenBytes;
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

/// Where a widget lies in a painter's device pixels, which may be a pixel more or fewer than its
/// size.
struct Placement
{
    explicit Placement(const QPainter &painter, const QRect &widget)
    {
        const QRect covered =
            DevicePixels::covered(painter.deviceTransform().mapRect(QRectF(widget)));
        corner = covered.topLeft();
        pixels = covered.translated(-corner);
    }

    /// Has the painter paint in device pixels, from the corner.
    void moveInto(QPainter &painter) const
    {
        painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y())
                                  * painter.deviceTransform().inverted()
                                  * painter.worldTransform());
    }

    /// The device pixels that `region` of the widget covers, from the corner.
    QRegion pixelsOf(const QPainter &painter, const QRegion &region) const
    {
        QRegion covered;
        for (const QRect &part : region)
            covered += painter.deviceTransform().mapRect(QRectF(part)).toAlignedRect();
        return covered.translated(-corner);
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
    , m_answersDue(Timer::SingleShot, kPutAnswerWait, [this] { checkPutsAnswered(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_surface, &VideoSurface::updateRequested, this,
            &SoftwareVideoWidget::onUpdateRequested);
    connect(&m_surface, &VideoSurface::thawed, this, &SoftwareVideoWidget::showNewFrame);
    // The last frame is kept while the next stream comes; libmpv may have let go of it by then.
    connect(&m_surface, &VideoSurface::frozen, this, [this] {
        if (m_showing && !(QRegion(QRect(QPoint(), pictureSize())) - m_frameHolds).isEmpty())
            renderFrame();
    });
    connect(&m_surface, &VideoSurface::cleared, this, &SoftwareVideoWidget::clearFrame);

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    m_surface.attach(parameters);
}

SoftwareVideoWidget::~SoftwareVideoWidget() = default;

std::uint32_t SoftwareVideoWidget::sharedSegment() const
{
    return m_shared ? m_shared->segment() : 0;
}

void SoftwareVideoWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool whole = (QRegion(rect()) - event->region()).isEmpty();
    if (m_showing && !m_surface.isFrozen()) {
        const QRect picture(QPoint(), pictureSize());
        const QRegion needed =
            whole ? QRegion(picture)
                  : Placement(painter, rect()).pixelsOf(painter, event->region()) & picture;
        const bool held = m_framePicture == picture.size() && (needed - m_frameHolds).isEmpty();
        if (whole && (m_framePending || !held) && !m_shared && renderStraight(painter))
            return;
        if (m_framePending || !held)
            renderFrame();
        if (!whole)
            m_repaintedInPart += needed;
    }
    if (!m_showing) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    paintFrame(painter);
}

bool SoftwareVideoWidget::renderStraight(QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const QSize picture = pictureSize();
    auto *store = dynamic_cast<QImage *>(painter.paintEngine()->paintDevice());
    if (!store
        || (store->format() != QImage::Format_RGB32
            && store->format() != QImage::Format_ARGB32_Premultiplied)
        || !store->isDetached()) {
        tracePath("is copied: the window has no backing store of 32-bit pixels");
        return false;
    }
    if (!isScaleOnly(toDevice) || devicePixels(size(), toDevice.m11(), toDevice.m22()) != picture) {
        tracePath("is copied: it is painted at another ratio than its screen's");
        return false;
    }
    const Placement place(painter, rect());
    // An odd width is rendered a column wider, and libmpv writes whole blocks of pixels.
    const QRect rendered(place.corner,
                         QSize(picture.width() + picture.width() % 2, picture.height()));
    const QRect written(rendered.topLeft(), QSize((rendered.width() + kWrittenPixels - 1)
                                                      / kWrittenPixels * kWrittenPixels,
                                                  rendered.height()));
    const qsizetype stride = store->bytesPerLine();
    if (stride % qsizetype(kRowAlignment)) {
        tracePath("is copied: libmpv cannot scale into rows as long as the window's");
        return false;
    }
    if (!place.pixels.translated(place.corner).contains(QRect(place.corner, picture))
        || !store->rect().contains(rendered)) {
        tracePath("is copied: it lies partly outside the window");
        return false;
    }
    if (!store->rect().contains(written)) {
        tracePath("is copied: libmpv would write past the window's right edge");
        return false;
    }
    // An image that is detached, as this one is, gives its pixels without copying them.
    uchar *pixels =
        store->bits() + rendered.top() * stride + rendered.left() * qsizetype(kBytesPerPixel);
    if (reinterpret_cast<quintptr>(pixels) % kRowAlignment) {
        tracePath("is copied: libmpv cannot scale into the window's rows where it begins");
        return false;
    }
    tracePath("goes straight into the window's backing store");

    // What lies beside the picture in the blocks that libmpv writes is put back after it.
    const QRect beside(QPoint(place.corner.x() + picture.width(), rendered.top()),
                       QPoint(written.right(), written.bottom()));
    if (!beside.isEmpty()) {
        if (m_beside.size() != beside.size())
            m_beside = QImage(beside.size(), QImage::Format_RGB32);
        copyPixels(*store, beside, m_beside, {});
    }
    const bool shown = render(pixels, stride, rendered.size());
    if (!beside.isEmpty())
        copyPixels(m_beside, m_beside.rect(), *store, beside.topLeft());
    m_frameHolds = {};
    place.moveInto(painter);
    if (!shown) {
        clearFrame();
        place.fillAround(painter, {});
        return true;
    }
    keepRepaintedPart(*store, place.corner, picture);
    if (std::exchange(m_framePending, false))
        emit m_surface.frameShown();
    place.fillAround(painter, QRect(QPoint(), picture));
    return true;
}

void SoftwareVideoWidget::keepRepaintedPart(const QImage &store, QPoint corner, QSize picture)
{
    if (!m_repaintedInPart.isEmpty()) {
        m_kept += std::exchange(m_repaintedInPart, {});
        m_framesWithoutRepaintInPart = 0;
    } else if (!m_kept.isEmpty() && ++m_framesWithoutRepaintInPart >= kFramesToForgetRepaints) {
        m_kept = {};
    }
    m_kept &= QRect(QPoint(), picture);
    if (m_kept.isEmpty()) {
        // Until a paint in part comes again; the widget's own frame would only take memory.
        m_frame = {};
        m_framePicture = {};
        return;
    }
    const QSize rendered(picture.width() + picture.width() % 2, picture.height());
    frameForWriting(rendered);
    m_framePicture = picture;
    for (const QRect &part : m_kept)
        copyPixels(store, part.translated(corner), m_frame, part.topLeft());
    m_frameHolds = m_kept;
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
    if (!m_surface.isFrozen()) {
        m_frameHolds = {};
        m_kept = {};
    }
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
    if (putFrame())
        return;
    // Painted at once, the frame can go straight into the backing store. Where nothing paints now,
    // as in a window that is not exposed, it goes to m_frame, for libmpv waits for each frame.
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
    const auto [pixels, stride] = frameForWriting(rendered);
    m_framePicture = picture;
    if (!render(pixels, stride, rendered)) {
        clearFrame();
        return;
    }
    m_frameHolds = QRect(QPoint(), picture);
    if (std::exchange(m_framePending, false)) {
        // Straight frames keep what the paints in part of one frame covered; these hold it all.
        m_repaintedInPart = {};
        emit m_surface.frameShown();
    }
}

bool SoftwareVideoWidget::putFrame()
{
    // Also where libmpv could render straight into Qt's backing store: Qt's way to the window
    // waits for the server at each frame, and paints and flushes the whole window. But where other
    // widgets lie above the picture, Qt repaints them at each frame anyway, and one paint straight
    // into its backing store shows both.
    if (!canPut())
        return false;
    const QRegion covered = coveredByOthers();
    if (!covered.isEmpty() && straightFits()) {
        if (m_shared) {
            m_frame = {};
            m_frameHolds = {};
            m_shared.reset();
        }
        return false;
    }
    const QSize picture = pictureSize();
    const QSize rendered(picture.width() + picture.width() % 2, picture.height());
    if (!m_shared || m_shared->size() != rendered) {
        m_frame = {};
        m_frameHolds = {};
        // Rows of whole blocks hold all that libmpv writes, also in the last one.
        m_shared = SharedPicture::create(rendered, kWrittenBytes);
    }
    uchar *pixels = m_shared ? m_shared->pixelsForWriting() : nullptr;
    if (!pixels) {
        stopPutting();
        return false;
    }
    m_frame = m_shared->image();
    m_framePicture = picture;
    if (!render(pixels, m_shared->bytesPerLine(), rendered)) {
        clearFrame();
        return true;
    }
    m_frameHolds = QRect(QPoint(), picture);

    // Qt's backing store keeps an older picture beneath the part that is put, which an exposure of
    // the window must not show.
    QWindow *window = this->window()->windowHandle();
    if (m_watched != window) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = window;
        window->installEventFilter(this);
    }
    const qreal ratio = devicePixelRatioF();
    const QPoint offset = mapTo(this->window(), QPoint());
    const QPoint corner = cornerInWindow();
    const auto pixelsOf = [&](const QRect &units) {
        return QRectF(QPointF(units.topLeft() + offset) * ratio, QSizeF(units.size()) * ratio)
            .toAlignedRect()
            .translated(-corner);
    };
    // Qt rounds the edges of what it repaints: a unit more of it is repainted than is left out of
    // the put, so that one of the two paints each pixel.
    QRegion coveredPixels;
    QRegion repainted;
    for (const QRect &part : covered) {
        coveredPixels += pixelsOf(part);
        repainted += part.adjusted(-1, -1, 1, 1);
    }
    const QRectF shown(QPointF(visibleInWindow().topLeft() + offset) * ratio,
                       QSizeF(visibleInWindow().size()) * ratio);
    const QRect shownPixels = DevicePixels::covered(shown).translated(-corner);
    const QRegion put = QRegion(shownPixels & QRect(QPoint(), picture)) - coveredPixels;
    if (!m_shared->put(*window, corner, put)) {
        stopPutting();
        return true;
    }
    m_answersDue.start();
    tracePath("goes to the window from memory shared with the X server");
    m_repaintedInPart = {};
    if (std::exchange(m_framePending, false))
        emit m_surface.frameShown();
    if (!covered.isEmpty())
        repaint(repainted & rect());
    return true;
}

bool SoftwareVideoWidget::canPut() const
{
    if (m_putRefused || QGuiApplication::platformName() != u"xcb")
        return false;
    const QWindow *window = this->window()->windowHandle();
    if (!window || !window->handle() || !window->isExposed() || !isVisible()
        || window->size() != this->window()->size())
        return false;
    // An effect paints its widget as it likes. Below a ratio of 1 the stage paints itself through
    // a painter that only scales, which places the widget as the put does; without that effect Qt
    // would paint the widgets above the picture too big.
    bool scaled = false;
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        const QGraphicsEffect *effect = widget->graphicsEffect();
        if (effect && effect->isEnabled()) {
            if (!Downscale::scalesOnly(effect))
                return false;
            scaled = true;
        }
        if (widget->isWindow())
            break;
    }
    return devicePixelRatioF() >= 1 || scaled;
}

bool SoftwareVideoWidget::straightFits() const
{
    QBackingStore *backingStore = window()->backingStore();
    const auto *store =
        backingStore ? dynamic_cast<const QImage *>(backingStore->paintDevice()) : nullptr;
    if (!store)
        return false;
    // Beside a picture whose width is not a whole number of libmpv's blocks, what libmpv writes
    // past it would have to be saved and put back at every frame, a short copy for each row; the
    // put shows the picture's own columns alone.
    if (pictureSize().width() % kWrittenPixels)
        return false;
    const auto first = reinterpret_cast<quintptr>(store->constBits())
                       + quintptr(cornerInWindow().x()) * kBytesPerPixel;
    return store->bytesPerLine() % qsizetype(kRowAlignment) == 0 && first % kRowAlignment == 0;
}

QRegion SoftwareVideoWidget::coveredByOthers() const
{
    const QPoint offset = mapTo(window(), QPoint());
    QRegion covered;
    const auto coverAbove = [&](const QObjectList &widgets, qsizetype from) {
        for (qsizetype index = from; index < widgets.size(); ++index) {
            const auto *above = qobject_cast<const QWidget *>(widgets[index]);
            if (above && !above->isWindow() && above->isVisible())
                covered += QRect(above->mapTo(window(), QPoint()) - offset, above->size());
        }
    };
    coverAbove(children(), 0);
    for (const QWidget *widget = this; !widget->isWindow(); widget = widget->parentWidget()) {
        const QObjectList &siblings = widget->parentWidget()->children();
        coverAbove(siblings, siblings.indexOf(widget) + 1);
    }
    return covered & rect();
}

QRect SoftwareVideoWidget::visibleInWindow() const
{
    const QPoint offset = mapTo(window(), QPoint());
    QRect visible = rect();
    for (const QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        visible &= QRect(widget->mapTo(window(), QPoint()) - offset, widget->size());
        if (widget->isWindow())
            break;
    }
    return visible;
}

QPoint SoftwareVideoWidget::cornerInWindow() const
{
    return DevicePixels::corner(QPointF(mapTo(window(), QPoint())) * devicePixelRatioF());
}

std::pair<uchar *, qsizetype> SoftwareVideoWidget::frameForWriting(QSize rendered)
{
    if (m_shared && m_shared->size() == rendered) {
        if (uchar *pixels = m_shared->pixelsForWriting()) {
            m_frame = m_shared->image();
            return {pixels, m_shared->bytesPerLine()};
        }
        stopPutting();
    }
    if (m_shared) {
        m_frame = {};
        m_shared.reset();
    }
    if (m_frame.size() != rendered)
        m_frame = alignedImage(rendered);
    return {m_frame.bits(), m_frame.bytesPerLine()};
}

void SoftwareVideoWidget::dropSharedPicture()
{
    if (!m_shared)
        return;
    if (!m_frame.isNull()) {
        QImage own = alignedImage(m_frame.size());
        copyPixels(m_frame, m_frame.rect(), own, {});
        m_frame = own;
    }
    m_shared.reset();
}

void SoftwareVideoWidget::checkPutsAnswered()
{
    if (m_shared && m_shared->refused())
        stopPutting();
}

void SoftwareVideoWidget::stopPutting()
{
    m_putRefused = true;
    m_answersDue.stop();
    dropSharedPicture();
    tracePath("is copied: the X server does not take it from shared memory");
    // Where the put of a frame was refused, the window shows an older one.
    update();
}

bool SoftwareVideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && m_shared) {
        if (event->type() == QEvent::Expose) {
            // Marked now, the widget is painted from the shared picture before Qt shows the store.
            update();
        } else if (event->type() == QEvent::PlatformSurface
                   && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                          == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            dropSharedPicture();
        }
    }
    return QWidget::eventFilter(watched, event);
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
    m_shared.reset();
    m_framePicture = {};
    m_frameHolds = {};
    m_kept = {};
    m_repaintedInPart = {};
    m_showing = false;
    m_framePending = false;
    update();
}

void SoftwareVideoWidget::tracePath(const char *path)
{
    if (std::exchange(m_path, path) != path)
        qCInfo(lcMedia, "The picture of %dx%d pixels %s", pictureSize().width(),
               pictureSize().height(), path);
}

} // namespace orvelin
