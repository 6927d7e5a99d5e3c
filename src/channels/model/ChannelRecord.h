#pragma once

#include "controls/ChannelButton.h"
#include "platform/base/Value.h"

namespace orvelin {

/// One row of getChannelInfo. The service means "yes" by exactly 1 in the numeric flags.
struct ChannelRecord
{
    static ChannelRecord fromRow(const Value &row);

    bool isActive() const { return active == 1; }
    bool isVisible() const { return visible == 1; }

    /// The channel as it enters the line-up, with its logo.
    ChannelButton toButton() const;

    int channelID = 0;
    QString label{};
    int lockStatus = 0;
    int visible = 0;
    int active = 0;
    bool isPreview = false;
    bool isDemo = false;
    bool isDemoReg = false;
    /// Entries joined by ";", each with its language code in parentheses.
    QString audioInfo{};
    int orderNum = 0;
    /// A record without a group above 0 is no channel of the line-up.
    int groupNum = 0;
    int upChannelID = 0;
    int dnChannelID = 0;
};

} // namespace orvelin
