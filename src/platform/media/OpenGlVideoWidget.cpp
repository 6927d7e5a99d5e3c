/*
 * Draws libmpv's frames into a QOpenGLWidget. initializeGL() attaches the surface to libmpv once
 * Qt has made the GL context. From then on an update request from the surface goes through
 * onUpdateRequested(), which either schedules a paint or skips the frame. detach() undoes the
 * attachment, and runs both when the GL context is about to go and when the widget itself does.
 */
#include "platform/media/OpenGlVideoWidget.h"

#include "platform/base/Literals.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWindow>

#include <mpv/render_gl.h>

#include <algorithm>

namespace orvelin {

namespace {

constexpr const char *kEmulatedRenderers[] = {"llvmpipe", "softpipe", "swrast", "swiftshader",
                                              "software"};

bool hasGraphicsDevice()
{
    return QFileInfo::exists(u"/dev/nvidiactl"_s)
           || !QDir(u"/dev/dri"_s).entryList({u"renderD*"_s}, QDir::System).isEmpty();
}

void *resolveGlFunction(void *context, const char *name)
{
    return reinterpret_cast<void *>(static_cast<QOpenGLContext *>(context)->getProcAddress(name));
}

/// Lets libmpv hand hardware-decoded frames to OpenGL without copying them.
mpv_render_param nativeDisplay()
{
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return {MPV_RENDER_PARAM_X11_DISPLAY, x11->display()};
    // An empty parameter has type 0, which libmpv takes for the end of the list. The display must
    // therefore be the last entry before the terminator, or the entries after it would be ignored
    // on other platforms.
    return {};
}

} // namespace

OpenGlVideoWidget::OpenGlVideoWidget(MpvHandle mpv)
    : m_surface(std::move(mpv))
{
    // Keeps the framebuffer's content between paints, so that paintGL() can leave the old picture
    // standing by drawing nothing.
    setUpdateBehavior(PartialUpdate);
    connect(&m_surface, &VideoSurface::updateRequested, this,
            &OpenGlVideoWidget::onUpdateRequested);
    connect(&m_surface, &VideoSurface::thawed, this, qOverload<>(&QWidget::update));
    connect(&m_surface, &VideoSurface::cleared, this, [this] {
        m_holdsPicture = false;
        update();
    });
}

OpenGlVideoWidget::~OpenGlVideoWidget()
{
    // The base class destroys the GL context after this destructor has run, when detach() must no
    // longer be called on this object.
    if (context())
        context()->disconnect(this);
    detach();
}

bool OpenGlVideoWidget::hasGraphicsCard()
{
    // Asking the driver loads it, and an emulating one alone takes a great deal of memory.
    if (QGuiApplication::platformName() == "offscreen"_L1 || !hasGraphicsDevice())
        return false;

    QOffscreenSurface probe;
    probe.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&probe))
        return false;
    const auto *name =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name).toLower();
    context.doneCurrent();
    // The table is in lower case, and so is the driver's name by now: one that contains "LLVMpipe"
    // still matches "llvmpipe".
    return std::ranges::none_of(kEmulatedRenderers,
                                [&](const char *emulated) { return renderer.contains(emulated); });
}

void OpenGlVideoWidget::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &OpenGlVideoWidget::detach);

    char api[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_opengl_init_params gl{};
    gl.get_proc_address = resolveGlFunction;
    gl.get_proc_address_ctx = context();
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_API_TYPE, api},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        nativeDisplay(),
        {},
    };
    m_surface.attach(parameters);
}

void OpenGlVideoWidget::resizeGL(int, int)
{
    // Qt makes a new framebuffer for the new size, so the old picture is gone.
    m_holdsPicture = false;
}

void OpenGlVideoWidget::paintGL()
{
    if (m_surface.isFrozen()) {
        if (!m_holdsPicture) {
            context()->functions()->glClearColor(0, 0, 0, 1);
            context()->functions()->glClear(GL_COLOR_BUFFER_BIT);
        }
        return;
    }

    // The framebuffer counts device pixels: a widget of 640x360 at a ratio of 1.5 needs a target
    // of 960x540.
    const QSize pixelSize = size() * devicePixelRatioF();
    mpv_opengl_fbo target{int(defaultFramebufferObject()), pixelSize.width(), pixelSize.height(),
                          0};
    // OpenGL counts rows from the bottom, so without the flip the picture would stand on its head.
    int flipped = 1;
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipped},
        {},
    };
    m_holdsPicture = m_surface.render(parameters);
    if (m_holdsPicture)
        emit m_surface.frameShown();
}

void OpenGlVideoWidget::onUpdateRequested()
{
    makeCurrent();
    if (m_surface.takeUpdate()) {
        const QWindow *handle = window()->windowHandle();
        const bool canBeSeen = handle && handle->isExposed() && !visibleRegion().isEmpty();
        // Qt does not paint a hidden widget, and paintGL() renders nothing while frozen. A frame
        // that arrives then is skipped here, since no paint would take it.
        if (canBeSeen && !m_surface.isFrozen())
            update();
        else
            m_surface.skipFrame();
    }
    doneCurrent();
}

void OpenGlVideoWidget::detach()
{
    // libmpv demands that the GL context be current while its render context is freed.
    makeCurrent();
    m_surface.detach();
    doneCurrent();
}

} // namespace orvelin
