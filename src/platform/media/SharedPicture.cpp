#include "platform/media/SharedPicture.h"

#include "platform/media/MediaTrace.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace orvelin {

namespace {

constexpr int kBytesPerPixel = 4;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return {reply, &std::free};
}

/// The server's error for a request, if any; without asking the server where it has answered
/// for a later request.
ReplyPointer<xcb_generic_error_t> errorFor(xcb_connection_t *connection, unsigned int request)
{
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    if (xcb_poll_for_reply(connection, request, &reply, &error)) {
        std::free(reply);
        return owned(error);
    }
    return owned(xcb_request_check(connection, {request}));
}

xcb_connection_t *qtConnection()
{
    const auto *x =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

/// Whether the server takes pixels of four bytes, lowest first, in windows of this depth.
bool takesOurPixels(xcb_connection_t *connection, std::uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32;
    }
    return false;
}

/// Whether the server shares memory handed to it as a file, which it can only where it runs on
/// this machine.
bool sharesMemory(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    const auto version =
        owned(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    return version && (version->major_version > 1 || version->minor_version >= 2);
}

struct Mapping
{
    void *address;
    std::size_t bytes;
};

/// Unmaps the pixels once the last image that shows them has gone.
void unmap(void *info)
{
    const std::unique_ptr<Mapping> mapping(static_cast<Mapping *>(info));
    munmap(mapping->address, mapping->bytes);
}

} // namespace

std::unique_ptr<SharedPicture> SharedPicture::create(QSize size, std::size_t alignment)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection || xcb_connection_has_error(connection) || size.isEmpty()
        || !sharesMemory(connection))
        return nullptr;
    const std::size_t stride =
        (std::size_t(size.width()) * kBytesPerPixel + alignment - 1) / alignment * alignment;
    const std::size_t bytes = stride * std::size_t(size.height());

    const int file = memfd_create("orvelin-picture", MFD_CLOEXEC);
    if (file < 0)
        return nullptr;
    void *mapping = MAP_FAILED;
    if (ftruncate(file, off_t(bytes)) == 0)
        mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (mapping == MAP_FAILED) {
        close(file);
        return nullptr;
    }
    // A mapping begins on a page.
    const QImage image(static_cast<const uchar *>(mapping), size.width(), size.height(),
                       qsizetype(stride), QImage::Format_RGB32, unmap, new Mapping{mapping, bytes});

    // The server maps the file for itself, and only reads it; the connection closes our copy.
    const std::uint32_t segment = xcb_generate_id(connection);
    if (const auto refused = owned(xcb_request_check(
            connection, xcb_shm_attach_fd_checked(connection, segment, file, 1)))) {
        qCInfo(lcMedia, "The X server does not share the picture's memory (error %d)",
               int(refused->error_code));
        return nullptr;
    }
    return std::unique_ptr<SharedPicture>(new SharedPicture(connection, segment, image));
}

SharedPicture::SharedPicture(xcb_connection_t *connection, std::uint32_t segment, QImage image)
    : m_connection(connection)
    , m_segment(segment)
    , m_image(std::move(image))
{}

SharedPicture::~SharedPicture()
{
    // Once the application goes, so does its connection, and with it all that the server held.
    if (QCoreApplication::closingDown() || qtConnection() != m_connection)
        return;
    for (const unsigned int request : m_unanswered)
        xcb_discard_reply(m_connection, request);
    if (m_receipt)
        xcb_discard_reply(m_connection, m_receipt);
    // The server reads its own mapping, which the detach, after all puts, releases. Where it
    // refused the segment, it may no longer know it: its answer is of no interest, and is not
    // reported to Qt as an error of its own.
    xcb_discard_reply(m_connection, xcb_shm_detach_checked(m_connection, m_segment).sequence);
    if (m_context)
        xcb_discard_reply(m_connection, xcb_free_gc_checked(m_connection, m_context).sequence);
    xcb_flush(m_connection);
}

uchar *SharedPicture::pixelsForWriting()
{
    return refused() ? nullptr : const_cast<uchar *>(m_image.constBits());
}

bool SharedPicture::refused()
{
    if (m_receipt) {
        // Mostly read already, by Qt's reader of the connection, when the next frame asks.
        std::free(xcb_get_input_focus_reply(m_connection, {std::exchange(m_receipt, 0)}, nullptr));
    }
    for (const unsigned int request : std::exchange(m_unanswered, {})) {
        if (const auto error = errorFor(m_connection, request)) {
            if (!m_refused) {
                qCInfo(lcMedia, "The X server refused the picture (error %d)",
                       int(error->error_code));
            }
            m_refused = true;
        }
    }
    if (xcb_connection_has_error(m_connection))
        m_refused = true;
    return m_refused;
}

bool SharedPicture::put(const QWindow &window, QPoint corner, const QRegion &parts)
{
    if (m_refused || !window.handle() || !bindTo(std::uint32_t(window.winId())))
        return false;
    const QRect limits(-corner, QSize(0x7fff, 0x7fff));
    for (const QRect &part : parts &(m_image.rect() & limits)) {
        const QPoint at = corner + part.topLeft();
        m_unanswered.push_back(
            xcb_shm_put_image_checked(
                m_connection, m_window, m_context, std::uint16_t(bytesPerLine() / kBytesPerPixel),
                std::uint16_t(size().height()), std::uint16_t(part.x()), std::uint16_t(part.y()),
                std::uint16_t(part.width()), std::uint16_t(part.height()), std::int16_t(at.x()),
                std::int16_t(at.y()), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, 0)
                .sequence);
    }
    // Its answer comes after the server has handled the puts, and tells without a question of
    // their own, which would make the next frame wait for the server, whether it took them.
    if (m_receipt)
        xcb_discard_reply(m_connection, m_receipt);
    m_receipt = xcb_get_input_focus(m_connection).sequence;
    xcb_flush(m_connection);
    return true;
}

bool SharedPicture::bindTo(std::uint32_t window)
{
    if (window == m_window)
        return m_context != 0;
    if (m_context)
        xcb_free_gc(m_connection, std::exchange(m_context, 0));
    m_window = window;
    const auto geometry = owned(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry || !takesOurPixels(m_connection, geometry->depth))
        return false;
    m_depth = geometry->depth;
    const std::uint32_t context = xcb_generate_id(m_connection);
    // Without graphics exposures, which would only be events for Qt to throw away.
    const std::uint32_t values[] = {0};
    if (const auto refused = owned(xcb_request_check(
            m_connection, xcb_create_gc_checked(m_connection, context, window,
                                                XCB_GC_GRAPHICS_EXPOSURES, values))))
        return false;
    m_context = context;
    return true;
}

} // namespace orvelin
