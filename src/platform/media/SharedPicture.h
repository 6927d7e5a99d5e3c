#pragma once

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <vector>

class QWindow;
struct xcb_connection_t;

namespace orvelin {

/// A picture in memory that this program shares with the X server, which puts it into a window
/// itself, without a copy through Qt. Its rows are padded to the alignment asked for, which Qt's
/// own X backing store does not do.
///
/// It speaks on Qt's own connection to the server, on the GUI thread, so that its puts and what Qt
/// draws into the window reach the server in the order in which they were made: what Qt draws after
/// a put lies above it, and Qt destroys a window only after the puts made into it. The server reads
/// the shared pixels while it handles a put, so they are given for writing only once it has
/// answered for every put before.
class SharedPicture final
{
public:
    /// A picture of `size` pixels of four bytes whose first pixel and rows lie on multiples of
    /// `alignment` bytes; none where Qt does not run on an X server or the server does not share
    /// this program's memory, as over a network.
    static std::unique_ptr<SharedPicture> create(QSize size, std::size_t alignment);
    ~SharedPicture();

    SharedPicture(const SharedPicture &) = delete;
    SharedPicture &operator=(const SharedPicture &) = delete;

    QSize size() const { return m_image.size(); }
    qsizetype bytesPerLine() const { return m_image.bytesPerLine(); }
    /// The pixels, to paint from. The image cannot be written through, and keeps the memory for as
    /// long as a copy of it lives, also after the picture has gone.
    const QImage &image() const { return m_image; }
    /// The pixels to write into, once the server has read all that was put before; none where it
    /// refused a put, after which the picture is of no more use.
    uchar *pixelsForWriting();
    /// Whether the server refused a put, or can no longer be reached; waits for its answers to the
    /// puts made, where it has not given them yet.
    bool refused();
    /// The segment by which the server knows the shared memory, as long as the picture lives.
    std::uint32_t segment() const { return m_segment; }

    /// Puts `parts` of the picture, in its pixels, into `window`, where its first pixel goes to
    /// `corner` of the window's device pixels. Whether the server could be asked; it answers later.
    bool put(const QWindow &window, QPoint corner, const QRegion &parts);

private:
    SharedPicture(xcb_connection_t *connection, std::uint32_t segment, QImage image);
    /// Makes a graphics context for `window` where it has none yet; whether there is one.
    bool bindTo(std::uint32_t window);

    xcb_connection_t *m_connection;
    std::uint32_t m_segment;
    QImage m_image;
    /// The window bound to, its depth and the graphics context that puts into it.
    std::uint32_t m_window = 0;
    std::uint8_t m_depth = 0;
    std::uint32_t m_context = 0;
    /// The puts that the server has not answered for yet, and a request sent after them whose
    /// answer comes once it has handled them all.
    std::vector<unsigned int> m_unanswered;
    unsigned int m_receipt = 0;
    bool m_refused = false;
};

} // namespace orvelin
