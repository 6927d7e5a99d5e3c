#pragma once

#include "platform/media/VideoSurface.h"

#include <QImage>
#include <QWidget>

namespace orvelin {

/// Shows libmpv's frames without a graphics card: each is scaled once, straight to device pixels.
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
    void renderFrame();
    void clearFrame();

    VideoSurface m_surface;
    QImage m_frame;
};

} // namespace orvelin
