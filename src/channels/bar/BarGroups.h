#pragma once

#include "controls/ChannelButton.h"

/// Which channels the bar shows, and which of them keys can reach.
namespace orvelin::BarGroups {

/// Channels of later groups have no place on the bar.
inline constexpr int kMostGroups = 20;

inline bool isPlaced(const ChannelButton &channel)
{
    return channel.groupID >= 1 && channel.groupID <= kMostGroups;
}

/// A preview can be clicked with the mouse, but no number and no step leads to it.
inline bool isEligible(const ChannelButton &channel)
{
    return channel.channelEnabled && channel.visible && !channel.isPreview;
}

inline QList<ChannelButton> channelsOf(int group, QList<ChannelButton> lineUp)
{
    lineUp.removeIf([group](const ChannelButton &channel) { return channel.groupID != group; });
    return lineUp;
}

} // namespace orvelin::BarGroups
