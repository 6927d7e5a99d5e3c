#pragma once

#include "platform/base/Timer.h"
#include "platform/media/ControlBar.h"

namespace orvelin {

class Bookmarking;
class PlaybackModes;
class PlayerView;
class Seeker;
class PlaybackContext;

/// Gives clicks and taps on the video, and the control bar's requests, their meaning.
class PlayerInput final : public QObject
{
    Q_OBJECT

public:
    PlayerInput(PlaybackContext &context, PlayerView &view, Seeker &seeker, PlaybackModes &modes,
                Bookmarking &bookmarking);

    void onFullScreenRequest();
    void onInfoControl();

private:
    void onBarRequest(ControlBar::Control control);
    void onMainClick(QPointF position);
    void onTap(QPointF position);
    void onChannelsClickTimer();

    PlaybackContext &m_context;
    PlayerView &m_view;
    Seeker &m_seeker;
    PlaybackModes &m_modes;
    Bookmarking &m_bookmarking;
    /// Holds a click back until it is clear that it is no double click.
    Timer m_channelsClickTimer;
};

} // namespace orvelin
