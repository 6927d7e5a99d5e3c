#pragma once

#include "platform/media/MediaFactoryItem.h"

#include <vector>

namespace orvelin {

/// What a plug-in adds to the media factory. Plug-ins are part of the program; none is fetched.
struct PluginInfo
{
    std::vector<MediaFactoryItem> items;
};

} // namespace orvelin
