#pragma once

#include "platform/media/MpvHandle.h"

#include <QObject>

#include <span>

struct mpv_render_context;
struct mpv_render_param;

namespace orvelin {

/// The link from libmpv's render API to a widget. The widget owns it and does the drawing.
class VideoSurface final : public QObject
{
    Q_OBJECT

public:
    explicit VideoSurface(MpvHandle mpv);
    ~VideoSurface() override;

    /// Creates the render context. Without one libmpv would play sound only.
    bool attach(std::span<mpv_render_param> parameters);
    void detach();
    bool isAttached() const { return m_context != nullptr; }

    /// Whether a frame waits to be rendered; to be asked after updateRequested(). Where one does,
    /// frameComing() comes first.
    bool takeUpdate();
    bool render(std::span<mpv_render_param> parameters);
    /// libmpv waits for each frame to be taken, also when nobody could see it.
    void skipFrame();

    /// While a stream is being replaced the widget keeps its last picture, until it is cleared.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }
    void clear() { emit cleared(); }

signals:
    void attached();
    void updateRequested();
    /// The stream is being replaced: from now on the widget shows the picture that it has.
    void frozen();
    /// The first frame of a new stream can be rendered.
    void thawed();
    void cleared();
    /// A frame is about to be rendered or skipped, before anything of it is painted.
    void frameComing();
    void frameShown();

private:
    MpvHandle m_mpv;
    mpv_render_context *m_context = nullptr;
    bool m_frozen = true;
};

} // namespace orvelin
