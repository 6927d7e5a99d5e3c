#pragma once

#include "platform/media/VideoSurface.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace orvelin {

/// Shows libmpv's frames without a graphics card: each is scaled once, straight to device pixels.
/// Where a paint covers the whole picture in a raster backing store whose pixels libmpv can scale
/// into, libmpv renders into that; elsewhere into a frame of the widget's own, which the paint
/// copies. Where something above the picture is repainted in part between the frames, the widget
/// keeps a copy of the picture beneath it, and only of that.
class SoftwareVideoWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit SoftwareVideoWidget(MpvHandle mpv);

    VideoSurface &surface() { return m_surface; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onUpdateRequested();
    void showNewFrame();
    /// The picture's size in device pixels, at the ratio of the widget's screen.
    QSize pictureSize() const;
    /// Renders libmpv's newest frame, or its last one again, into m_frame.
    void renderFrame();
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
    /// than the picture's is not shown.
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
    const char *m_path = nullptr;
};

} // namespace orvelin
