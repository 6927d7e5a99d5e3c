#pragma once

#include "platform/media/ScaleMode.h"

#include <QPointer>
#include <QWidget>

namespace orvelin {

class MediaEngine;

/// The video area: shows the engine's picture, centred, scaled and clipped. It may reach beyond
/// its parent. Pointer events pass through it.
class MediaContainer final : public QWidget
{
    Q_OBJECT

public:
    explicit MediaContainer(MediaEngine &engine, QWidget *parent = nullptr);

    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSurface();

    QPointer<QWidget> m_surface;
    ScaleMode m_scaleMode = ScaleMode::Stretch;
    QSize m_videoSize;
};

} // namespace orvelin
