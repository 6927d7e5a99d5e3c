#pragma once

#include "core/overlays/VideoOverlays.h"

#include "platform/base/Timer.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class ControlChannels;
class Layout;
class PlaybackState;
class PlayerSettingsVO;
class UserPanelOwner;
class TouchInfoScreen;
class VideoView;
struct CoreContext;

/// Decides what the boxes over the video show and where: the jump and winding indicators, the
/// programme's information, the captions, all clear of the panels and the control bar, and the map
/// of the touch regions.
class OnVideoIndicators final : public QObject
{
public:
    /// What it gives orders to, and the user panel's owner, which it asks whether the panel is up.
    struct Parts
    {
        const CoreContext &core;
        Layout &layout;
        VideoView &playerView;
        const PlaybackState &playerState;
        const ControlChannels &channels;
        const PlayerSettingsVO &settings;
        const UserPanelOwner &userPanel;
    };

    explicit OnVideoIndicators(const Parts &parts);

    void jumpAction(const QIcon &icon, int kind);
    void startPlayerActionFFRW();
    void showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset);

    /// The programme's box and the control bar, unless a guide is on screen.
    void showPlayItemInfo();
    void displayCurrentShowInfo();

    /// `begin` and `end` are milliseconds.
    void showCaption(const QString &text, int begin, int end);
    void resizeCCInfo(bool delayed);

    /// Stays until half a second after the last call.
    void showTouchInfoScreen();

private:
    QWidget *visibleSidePanel() const;
    /// Nothing while the control menu is on top.
    std::optional<CaptionPlace> captionPlace() const;
    void hideTouchInfoScreen();

    Parts m_parts;
    VideoOverlays &m_overlays;
    /// The winding offset starts again from small numbers in each programme; these add it up.
    double m_prevTm = 0;
    double m_tmOffset = 0;
    QPointer<TouchInfoScreen> m_touchInfo;
    Timer m_touchInfoTimer;
};

} // namespace orvelin
