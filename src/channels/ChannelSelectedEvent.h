#pragma once

namespace orvelin {

/// A choice of channel.
struct ChannelSelectedEvent
{
    /// The group of ten, and the place in it.
    int groupNdx = 0;
    int channelNdx = 0;
    int channelID = 0;
};

} // namespace orvelin
