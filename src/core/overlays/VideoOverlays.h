#pragma once

#include "core/overlays/OverlaySlot.h"

#include <QIcon>

namespace orvelin {

class JexCCScreen;
class JexPlayerInfoScreen;
class Stage;
struct AgentTraits;

/// Where a caption goes.
struct CaptionPlace
{
    int fontSize = 20;
    /// The caption's middle line.
    int y = 0;
    int vHeight = 0;
    /// The caption is centred over this width, counted from the stage's left edge.
    int vWidth = 0;
};

/// The three boxes that inform over the video without taking input. There is one of each at most,
/// none stays longer than a minute, and a delay of 0 means no earlier closing. All figures are in
/// stage units.
class VideoOverlays final
{
public:
    using Duration = Timer::Duration;

    VideoOverlays(Stage &stage, const AgentTraits &agent);

    /// At the top left for `xPos` 0, else ending just left of `xPos`; beneath the channel bar
    /// `cPanel` while that is visible.
    void showPlayerAction(const QIcon &img, const QString &mainInfo,
                          const QWidget *cPanel = nullptr, Duration closeIn = 1s, int xPos = 0);
    /// Shows how far winding has got, clear of the guide `epgPanel`, until hidePlayerAction().
    void updatePlayerActionFFRW(const QIcon &img, const QWidget *cPanel, const QWidget *epgPanel,
                                double seconds, int xPos);
    void hidePlayerAction() { m_playerAction.clear(); }

    /// The box is `w` wide and stands on `y`. One that is still counting down is refilled in place.
    void showChannelInfo(const QIcon &img, const QString &sTime, const QString &sDate,
                         const QString &info, int x, int y, int w, Duration closeIn = 1s,
                         bool cbVisible = true);
    void hideChannelInfo() { m_channelInfo.clear(); }

    /// A blank caption leaves the one that is shown.
    void showCCInfo(const QString &info, const CaptionPlace &place, Duration closeIn);
    void resizeCCInfo(const CaptionPlace &place);
    /// Holds the caption; on resuming it gets its whole time again.
    void pausePlayCCInfo(bool paused);
    void hideCCInfo() { m_caption.clear(); }
    int getCCInfoHeight() const;

    /// Null when not shown.
    JexPlayerInfoScreen *playerAction() const;
    JexPlayerInfoScreen *channelInfo() const;
    JexCCScreen *caption() const;

private:
    void openPlayerAction(const QIcon &img, const QString &text, int xPos, int rightInset, int y);

    PopUpStack &m_popUps;
    bool m_twelveHourClock;
    OverlaySlot m_playerAction;
    OverlaySlot m_channelInfo;
    OverlaySlot m_caption;
};

} // namespace orvelin
