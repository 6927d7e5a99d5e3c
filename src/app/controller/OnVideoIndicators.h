#pragma once

#include "core/overlays/VideoOverlays.h"

#include <QObject>

namespace orvelin {

class ControlChannels;
class Layout;
class LumaroMediaPlayback;
class PlayerSettingsVO;
class Screens;
struct CoreContext;

/// Decides what the boxes over the video show and where: the jump and winding indicators, the
/// programme's information and the captions, all clear of the panels and the control bar.
class OnVideoIndicators final : public QObject
{
public:
    OnVideoIndicators(const CoreContext &core, Layout &layout, LumaroMediaPlayback &player,
                      const ControlChannels &channels, const PlayerSettingsVO &settings,
                      const Screens &screens);

    void jumpAction(const QIcon &icon, int kind);
    void startPlayerActionFFRW();
    void showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset);

    /// The programme's box and the control bar, unless a guide is on screen.
    void showPlayItemInfo();
    void displayCurrentShowInfo();

    /// `begin` and `end` are milliseconds.
    void showCaption(const QString &text, int begin, int end);
    void resizeCCInfo(bool delayed);

private:
    QWidget *visibleSidePanel() const;
    /// Nothing while the control menu is on top.
    std::optional<CaptionPlace> captionPlace() const;

    const CoreContext &m_core;
    Layout &m_layout;
    LumaroMediaPlayback &m_player;
    const ControlChannels &m_channels;
    const PlayerSettingsVO &m_settings;
    const Screens &m_screens;
    VideoOverlays &m_overlays;
    /// The winding offset starts again from small numbers in each programme; these add it up.
    double m_prevTm = 0;
    double m_tmOffset = 0;
};

} // namespace orvelin
