#pragma once

#include "platform/media/ChromeAssets.h"
#include "player/ControlBarHost.h"
#include "player/VideoArea.h"

namespace orvelin {

class VideoInfoOverlay;

/// Fills the stage: the video area, the control bar over it, and the full-screen switch.
class PlayerView final : public QWidget
{
    Q_OBJECT

public:
    PlayerView(PlaybackContext &context, const ChromeAssets &assets, QWidget *parent);

    ControlBarHost &bar() { return m_bar; }
    VideoArea &video() { return m_video; }
    /// The larger version of one of the bar's pictures.
    QIcon largePicture(QLatin1String assetID) const;

    /// Builds the chrome as configured.
    void initializeView();
    void onStageResize();
    void toggleFullScreen();

    /// Takes the place of picture and bar until the next media.
    void showError(const QString &message);
    void prepareForMedia();
    /// Playback has stopped: the bar goes and the channel panel comes, or where the layout has
    /// none, the bar stays to show the stop.
    void showControlPanel();

signals:
    /// In the view's units, where the window had it: not rounded to whole units.
    void clicked(QPointF position);
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onFullScreen(bool fullScreen);
    void onBarVisibilityChanged(bool visible);

    PlaybackContext &m_context;
    const ChromeAssets &m_assets;
    ControlBarHost m_bar;
    VideoArea m_video;
    VideoInfoOverlay *m_videoInfo;
    bool m_pressed = false;
};

} // namespace orvelin
