#pragma once

#include <QtGlobal>

#include <memory>

namespace orvelin {

class ControlBarHost;
class MediaLoader;
class PlaybackContext;
struct PlayRequestVO;

/// Turns the stream's clock into a position in the recording and in the programme. A stream runs on
/// past the end of a programme, so here the current request moves on to its neighbours.
class Timeline final
{
public:
    /// Installs itself as the player's position hook for as long as it lives.
    Timeline(PlaybackContext &context, MediaLoader &loader, const ControlBarHost &bar);
    ~Timeline();
    Q_DISABLE_COPY_MOVE(Timeline)

private:
    double onGetCurrentTime(double streamTime);
    void moveForward(double position, double streamTime);
    void moveBack(double position);
    void enter(std::shared_ptr<PlayRequestVO> next);
    void showStreamDelay(double inProgramme) const;
    void showLiveMark(double inProgramme) const;

    PlaybackContext &m_context;
    MediaLoader &m_loader;
    const ControlBarHost &m_bar;
};

} // namespace orvelin
