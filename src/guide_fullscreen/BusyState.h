#pragma once

#include "platform/base/Timer.h"

namespace orvelin {

class BusyOverlays;
struct PlayingItemVO;

/// Whether the guide is waiting for data, which makes it swallow keys, and whether it may close. It
/// is busy from its creation, and never closes before something has been chosen to play.
class BusyState final : public QObject
{
    Q_OBJECT

public:
    enum class Splash { None, Modeless, Modal };

    BusyState(BusyOverlays &overlays, const PlayingItemVO &playingItem);

    bool isBusy() const { return m_busy; }
    void setBusyState(Splash splash = Splash::Modeless);
    /// The state ends a moment later, with ended(), unless it is set again before.
    void unsetBusyState();

    bool allDataCollected() const { return m_allDataCollected; }
    void setAllDataCollected(bool collected);
    bool canCloseForm() const { return m_canCloseForm; }
    void setCanCloseForm(bool canClose);

signals:
    void ended();

private:
    void end();

    BusyOverlays &m_overlays;
    const PlayingItemVO &m_playingItem;
    Timer m_endTimer;
    Timer m_splashTimer;
    bool m_busy = true;
    bool m_showsSplash = false;
    bool m_allDataCollected = false;
    bool m_canCloseForm = false;
};

} // namespace orvelin
