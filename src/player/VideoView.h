#pragma once

class QIcon;
class QString;
class QWidget;

namespace orvelin {

/// The picture and what lies on it: the control bar, the video's place beside the panels, the
/// poster and full screen. Sizes are in stage units. Nothing here changes what plays, apart from
/// a new bar, which restarts the stream. The shell implements it, and stays for as long as the
/// event loop runs.
class VideoView
{
public:
    virtual ~VideoView() = default;

    /// Takes the kind that the settings ask for, or with `restore` builds the same kind anew.
    virtual void refreshControlBar(bool restore = false) = 0;
    /// With `pin`, showing holds the bar and hiding only lets it go again.
    virtual void showControlBar(bool show = true, bool pin = false) = 0;
    /// Allows or forbids auto-hide; `direct` also shows or hides the bar.
    virtual void setControlBarVisibility(bool visible, bool direct = false) = 0;
    virtual bool isControlBarVisible() const = 0;
    virtual int getControlBarHeight() const = 0;
    virtual void setControlPanelOnTop(bool onTop) = 0;

    virtual double getVideoHeight() const = 0;
    /// Fits the video to the panels a moment later; with `smooth` it glides there.
    virtual void smoothResizeMediaContainer_(bool smooth = false) = 0;
    virtual void onFullScreenRequest() = 0;
    /// In full screen, the video is shown from the screen's own source rectangle.
    virtual void setFullScreenSourceRect(bool on) = 0;
    /// Does what touch mode needs; the controller calls it only in touch mode.
    virtual void adjustForMobile() = 0;
    /// Shows a picture over the video until it plays. An empty address does nothing.
    virtual void processPoster(const QString &address) = 0;

    /// The large pictures: 0 to 3 the jumps from far back to far forward, 4 play, 5 pause and
    /// 6 information. Null for any other index.
    virtual QIcon getJumDisplayObject(int index) const = 0;

    /// Holds the focus while no screen takes it.
    virtual QWidget &focusHolder() = 0;
};

} // namespace orvelin
