#pragma once

#include <QtGlobal>

class QIcon;
class QString;

namespace orvelin {

/// The screens and indicators around the video. Sizes are in stage units.
class ScreenControl
{
public:
    virtual ~ScreenControl() = default;

    virtual bool isChannelPanelVisible() const = 0;
    /// The room that the panel takes from the video; 0 while it is hidden, unless `evenIfHidden`.
    virtual double channelPanelHeight(bool evenIfHidden) const = 0;
    virtual double epgPanelWidth(bool evenIfHidden) const = 0;
    /// On top of the stage's own scale: 1, or `C_BAR_SCALE_FACTOR` for touch on a device.
    virtual double getControlBarScaleFactor() const = 0;
    /// In touch mode this calls VideoView::adjustForMobile() in turn.
    virtual void adjustForMobile() = 0;

    virtual void showChannelPanel() = 0;
    virtual void closeChannelPanel() = 0;
    virtual void toggleChannelForm() = 0;
    virtual void showPanels(bool show) = 0;
    virtual void showNowOn() = 0;
    virtual void toggleHelpScreen() = 0;
    virtual void toggleChannelListScreen() = 0;
    virtual void showTouchInfoScreen() = 0;
    /// Gives the focus to the screen on top.
    virtual void setFocus() = 0;
    /// Playback runs, so the panels may be closed.
    virtual void itemIsPlaying() = 0;

    /// For the usual four seconds.
    virtual void displayCurrentShowInfo() = 0;
    /// `begin` and `end` are milliseconds.
    virtual void showCaption(const QString &text, int begin, int end) = 0;
    /// A moment later, when the control bar has come or gone.
    virtual void resizeCCInfo() = 0;
    /// `kind` is a `JUMP_` value; a custom jump has a null icon.
    virtual void jumpAction(const QIcon &icon, int kind, int minutes) = 0;
    virtual void startPlayerActionFFRW() = 0;
    virtual void showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset) = 0;
};

} // namespace orvelin
