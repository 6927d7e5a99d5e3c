#pragma once

#include "platform/base/Timer.h"
#include "platform/media/ScaleMode.h"
#include "player/VideoFit.h"

#include <QWidget>

namespace orvelin {

class ControlBarHost;
class ErrorDisplay;
class MediaContainer;
class PosterElement;
class PlaybackContext;

/// The part of the stage that the panels leave to the video, with the poster or the error display
/// that may cover the picture. It places itself in its parent. Pointer events pass through it.
class VideoArea final : public QWidget
{
    Q_OBJECT

public:
    VideoArea(PlaybackContext &context, const ControlBarHost &bar, QWidget *parent);

    /// Fits a moment later, when the panels have settled.
    void smoothResizeMediaContainer_(bool smooth);
    /// With the panels on top, the video takes the whole stage.
    void setControlPanelOnTop(bool onTop);
    /// As last fitted, before rounding.
    QSizeF videoSize() const { return m_videoSize; }

    void setMediaScaleMode(ScaleMode mode);
    /// For the picture and the poster alike.
    void fitToScreen(ScaleMode mode);

    /// The letter before the address's last full stop says how the poster is scaled. It stays until
    /// playback runs or fails.
    void processPoster(const QString &address);
    void removePoster();

    void showError(const QString &message);
    /// False when none was shown.
    bool removeError();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToPanels(bool smooth);
    void onSmoothStep();
    void resizeMediaContainer(PanelRoom panels);

    PlaybackContext &m_context;
    const ControlBarHost &m_bar;
    MediaContainer *m_picture;
    PosterElement *m_poster = nullptr;
    ErrorDisplay *m_error = nullptr;
    bool m_ignorePanels = false;
    QSizeF m_videoSize{0, 0};
    PanelRoom m_lastPanels;
    PanelRoom m_step;
    int m_stepsLeft = 0;
    Timer m_smoothTimer;
};

} // namespace orvelin
