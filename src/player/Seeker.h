#pragma once

#include "core/GlobalConsts.h"

#include <QObject>

namespace orvelin {

class MediaLoader;
class PlayerView;
class PlaybackContext;

/// The user's ways to another position: the scrub bar, jumps, a held key and fast play. Each sets
/// the request's start and reloads.
class Seeker final : public QObject
{
    Q_OBJECT

public:
    Seeker(PlaybackContext &context, MediaLoader &loader, PlayerView &view);

    /// `kind` is a `JUMP_` value; `minutes`, signed, belongs to the custom one.
    void jumpPlayback(int kind, int minutes = 0, bool showOverlay = true);
    void playFaster();
    void playSlower();

    /// 0 steps to the next index.
    void setRewind(int index);
    void setFForward(int index);

private:
    bool moveBackTo(double target);
    bool moveForwardTo(double target);
    void onTrackMouseDown(double fraction);
    void onScrubberEnd(double fraction);
    void onSeekSettled();
    void onCurrentTimeChange(double seconds);
    void reloadHere();

    void onFastForwardStart();
    void onFastForwardRep();
    void onFastForwardComp();

    PlaybackContext &m_context;
    MediaLoader &m_loader;
    PlayerView &m_view;
    /// The scrub bar is not heeded while its last seek is on its way.
    bool m_seeking = false;
    int m_rewindNdx = GlobalConsts::REWIND_1_NDX;
    int m_fforwardNdx = GlobalConsts::FFORWARD_1_NDX;
};

} // namespace orvelin
