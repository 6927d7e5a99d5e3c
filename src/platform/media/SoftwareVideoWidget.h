#pragma once

#include "platform/base/Timer.h"
#include "platform/media/VideoSurface.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>

namespace orvelin {

class SharedPicture;

/// Shows libmpv's frames without a graphics card: each is scaled once, straight to device pixels.
/// Where a paint covers the whole picture in a raster backing store whose pixels libmpv can scale
/// into, libmpv renders into that; elsewhere into a frame of the widget's own, which the paint
/// copies. Where something above the picture is repainted in part between the frames, the widget
/// keeps a copy of the picture beneath it, and only of that.
///
/// libmpv writes each row in whole blocks, also past the picture's width, and how far depends on
/// the CPU and on whether it scales the frame or only converts it. So every row that it renders
/// into has room for the widest blocks: frames of the widget's own have padded rows, and in the
/// backing store the pixels beside the picture are saved and put back, or the picture fills its
/// rows with whole blocks; never do the last row's blocks reach past the pixels.
///
/// On an X server that shares memory with it, libmpv renders into a picture shared with the
/// server instead, which puts it into the window itself wherever no other widget covers it; Qt
/// repaints only what the others cover, from the same picture, and any paint of the whole widget
/// paints it too. Nothing waits for the server there: the answer to each put is read by the time
/// that the next frame asks for it. Through Qt's backing store each frame would wait for the server
/// and have the whole window painted and flushed; so the frames go there only while other widgets
/// lie above the picture, which Qt repaints at each frame anyway, and libmpv can render straight
/// into the backing store.
class SoftwareVideoWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit SoftwareVideoWidget(MpvHandle mpv);
    ~SoftwareVideoWidget() override;

    VideoSurface &surface() { return m_surface; }
    /// The segment by which the X server knows the picture shared with it, while frames go there;
    /// else 0. For tests of what the server holds.
    std::uint32_t sharedSegment() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onUpdateRequested();
    void showNewFrame();
    /// The picture's size in device pixels, at the ratio of the widget's screen.
    QSize pictureSize() const;
    /// Renders libmpv's newest frame, or its last one again, into m_frame.
    void renderFrame();
    /// Renders the new frame into the picture shared with the X server, puts it into the window
    /// where no other widget covers it and has Qt repaint the rest; whether it did.
    bool putFrame();
    /// Whether the window is one that the shared picture can be put into now.
    bool canPut() const;
    /// Whether libmpv can render straight into the backing store at the widget's place.
    bool straightFits() const;
    /// What of the widget other widgets of its window lie above, in its units.
    QRegion coveredByOthers() const;
    /// What of the widget its window shows, in its units, where nothing lies above.
    QRect visibleInWindow() const;
    /// Where the widget begins in its window's device pixels, as Qt's painter places it.
    QPoint cornerInWindow() const;
    /// m_frame's pixels to render into, at that size; in the shared picture where there is one.
    std::pair<uchar *, qsizetype> frameForWriting(QSize rendered);
    /// Lets go of the shared picture, keeping in a frame of the widget's own what m_frame held.
    void dropSharedPicture();
    /// Where the server refused a put, sends the frames through Qt from now on, and repaints what
    /// the put should have shown.
    void checkPutsAnswered();
    void stopPutting();
    /// Renders into the painter's backing store, if the painter allows; whether it did.
    bool renderStraight(QPainter &painter);
    /// After a frame went straight into `store` at `corner`: copies to m_frame what of it the
    /// paints in part are likely to need before the next frame.
    void keepRepaintedPart(const QImage &store, QPoint corner, QSize picture);
    void paintFrame(QPainter &painter);
    bool render(uchar *pixels, qsizetype stride, QSize size);
    void clearFrame();
    /// Says in the trace how the frames reach the window, when that changes.
    void tracePath(const char *path);

    VideoSurface m_surface;
    /// Libmpv's picture, as it last rendered it here or as far as it was copied from the backing
    /// store. Its width is even, which keeps libmpv's scaler off its slow path; one column more
    /// than the picture's is not shown. Its rows have room for what libmpv writes past them.
    QImage m_frame;
    QSize m_framePicture;
    /// What of the picture shown m_frame holds, in the picture's device pixels.
    QRegion m_frameHolds;
    /// Whether there is a picture to show, or black.
    bool m_showing = false;
    /// Whether libmpv has a frame for the coming paint.
    bool m_framePending = false;
    /// What paints in part covered of the picture since the last frame, as where a pop-up above
    /// it is repainted, in its device pixels.
    QRegion m_repaintedInPart;
    /// What of each frame rendered straight is copied to m_frame for such paints: what they
    /// covered during the last frames.
    QRegion m_kept;
    int m_framesWithoutRepaintInPart = 0;
    /// The pixels beside the picture that libmpv overwrites, kept while it renders.
    QImage m_beside;
    /// The picture shared with the X server, while frames go there; then m_frame shows it.
    std::unique_ptr<SharedPicture> m_shared;
    /// Whether the server refused to share the picture, as over a network, or a put.
    bool m_putRefused = false;
    /// Asks for the server's answers to the last puts where no frame came after them to ask.
    Timer m_answersDue;
    /// The window whose exposures have Qt's backing store repainted from the shared picture.
    QPointer<QWindow> m_watched;
    const char *m_path = nullptr;
};

} // namespace orvelin
