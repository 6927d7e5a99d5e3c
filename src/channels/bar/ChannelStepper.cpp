/*
 * Each step moves a target along a cached list of channel IDs and restarts the timer, whose end
 * announces the last target. The list is gathered when a step finds it empty and then kept, so
 * reset() must follow a change of the channels.
 */
#include "channels/bar/ChannelStepper.h"

#include "channels/ControlChannels.h"
#include "channels/bar/BarGroups.h"

#include <QScopedValueRollback>

namespace orvelin {

ChannelStepper::ChannelStepper(const ControlChannels &channels, QObject *parent)
    : QObject(parent)
    , m_channels(channels)
{}

void ChannelStepper::step(bool back)
{
    const ChannelButton *selected = m_channels.selectedChannelButton();
    if (m_candidates.isEmpty())
        gatherCandidates();
    if (!selected || m_candidates.size() < 2 || m_delivering)
        return;

    const qsizetype count = m_candidates.size();
    // Within a burst the count goes on from the pending target, since the selection has not
    // followed yet.
    const qsizetype from =
        m_candidates.indexOf(m_settleTimer.isActive() ? m_targetID : selected->channelID);
    // With five candidates, back from 0 gives 4 and forward from 4 gives 0. A selection that is no
    // candidate has index -1: forward then begins at 0, back at 4.
    m_targetID = m_candidates.at(back ? (from > 0 ? from : count) - 1 : (from + 1) % count);
    m_settleTimer.start();
    emit stepped(m_targetID);
}

void ChannelStepper::reset()
{
    m_candidates.clear();
    m_settleTimer.stop();
}

void ChannelStepper::gatherCandidates()
{
    for (const ChannelButton &channel : m_channels.channelButtonArray()) {
        if (BarGroups::isPlaced(channel) && BarGroups::isEligible(channel))
            m_candidates.append(channel.channelID);
    }
}

void ChannelStepper::deliver()
{
    const QScopedValueRollback delivering(m_delivering, true);
    emit settled(m_targetID);
}

} // namespace orvelin
