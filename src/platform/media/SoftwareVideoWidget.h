#pragma once

#include "platform/media/VideoSurface.h"

#include <QImage>
#include <QWidget>

namespace orvelin {

/// Shows libmpv's frames without a graphics card: each is scaled once, straight to device pixels.
/// Where a paint covers the whole picture in the window's raster backing store, libmpv renders into
/// that; elsewhere, and while something above the picture is repainted in part, into a frame of
/// the widget's own, which the paint copies.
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
    void paintFrame(QPainter &painter);
    bool render(uchar *pixels, qsizetype stride, QSize size);
    void clearFrame();

    VideoSurface m_surface;
    /// Libmpv's picture, as it last rendered it here. Its width is even, which keeps libmpv's
    /// scaler off its slow path; one column more than the picture's is not shown.
    QImage m_frame;
    QSize m_framePicture;
    /// Whether there is a picture to show, or black.
    bool m_showing = false;
    /// Whether libmpv has a frame for the coming paint.
    bool m_framePending = false;
    /// Whether m_frame holds what is shown.
    bool m_frameCurrent = false;
    /// Whether, since the last frame, a paint covered only part of the picture, as where a pop-up
    /// above it is repainted. Frames then go to m_frame, since each such paint needs it.
    bool m_paintedInPart = false;
};

} // namespace orvelin
