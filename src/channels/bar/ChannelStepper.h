#pragma once

#include "platform/base/Timer.h"

#include <QList>

namespace orvelin {

class ControlChannels;

/// Steps through the bar's channels in a circle and merges a burst of steps into one. Unlike the
/// model's own stepping it passes over previews.
class ChannelStepper final : public QObject
{
    Q_OBJECT

public:
    ChannelStepper(const ControlChannels &channels, QObject *parent);

    /// Needs a selection, and two channels to choose from.
    void step(bool back);
    /// The order has changed: forgets the candidates and a pending step.
    void reset();

signals:
    /// At every step.
    void stepped(int channelID);
    /// No further step has followed for 300 ms. Steps from inside this signal are ignored.
    void settled(int channelID);

private:
    void gatherCandidates();
    void deliver();

    const ControlChannels &m_channels;
    QList<int> m_candidates;
    int m_targetID = 0;
    bool m_delivering = false;
    Timer m_settleTimer{Timer::SingleShot, 300ms, [this] { deliver(); }};
};

} // namespace orvelin
