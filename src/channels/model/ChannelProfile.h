#pragma once

#include "platform/base/Literals.h"
#include "platform/base/Value.h"

namespace orvelin {

/// A named order of the channels, kept by the service.
struct ChannelProfile
{
    /// The built-in profile, which holds the order in which the service sends the channels.
    static constexpr int kDefaultID = 0;

    static ChannelProfile fromRow(const Value &row)
    {
        return {row[u"PROFILE_ID"_s].toInt(), row[u"USER_ID"_s].toInt(),
                row[u"PROFILE_NAME"_s].toString(), row[u"CHANNELS_ORDER"_s].toString()};
    }

    int profileID = kDefaultID;
    int userID = 0;
    QString profileName;
    /// Channel ids joined by ",".
    QString channelsOrder;
};

} // namespace orvelin
