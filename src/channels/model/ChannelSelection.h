#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "controls/ChannelButton.h"
#include "platform/base/Timer.h"

#include <optional>

namespace orvelin {

class ChannelLineUp;

/// The one selected channel, which need not be the one that plays, and stepping from it. Leaving
/// an unlocked channel locks all unlocked channels again.
class ChannelSelection final : public QObject
{
    Q_OBJECT

public:
    explicit ChannelSelection(ChannelLineUp &lineUp);

    /// Null when nothing is selected.
    const ChannelButton *channel() const;
    /// -1 when nothing is selected, 0 when the selected channel is not in the line-up.
    int index() const;

    void select(const ChannelButton &channel);
    void clear();

    /// Moves to the next active channel `distance` places away: 1 or -1 wrap around, any other
    /// distance keeps to its column. Returns whether the step was refused at the top.
    bool step(int distance, bool announce);

    /// Set when a step has been announced. Steps are ignored until whoever handles it clears this.
    bool isStepInProgress() const { return m_stepInProgress; }
    void setStepInProgress(bool inProgress) { m_stepInProgress = inProgress; }

signals:
    /// The announcement: no further step has followed for 300 ms.
    void settled(const orvelin::ChannelSelectedEvent &event);

private:
    void mark(bool selected);
    void settle();

    ChannelLineUp &m_lineUp;
    /// As it was when selected; the line-up's own record counts where it has one.
    std::optional<ChannelButton> m_selected;
    bool m_stepInProgress = false;
    Timer m_settleTimer{Timer::SingleShot, 300ms, [this] { settle(); }};
};

} // namespace orvelin
