#pragma once

#include "platform/media/VideoSurface.h"

#include <QOpenGLWidget>

namespace orvelin {

/// Shows libmpv's frames through the graphics card. It can render only once it has been shown,
/// and must stay in that window.
class OpenGlVideoWidget final : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit OpenGlVideoWidget(MpvHandle mpv);
    ~OpenGlVideoWidget() override;

    /// False also where OpenGL is only emulated, which costs several times the software path.
    static bool hasGraphicsCard();

    VideoSurface &surface() { return m_surface; }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void onUpdateRequested();
    void detach();

    VideoSurface m_surface;
    bool m_holdsPicture = false;
};

} // namespace orvelin
