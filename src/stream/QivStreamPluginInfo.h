/*
 * Describes the plug-in to the media factory as a single factory item.
 */
#pragma once

#include "platform/media/PluginInfo.h"
#include "stream/QivStreamFactoryItem.h"

namespace orvelin {

struct QivStreamPluginInfo : PluginInfo
{
    QivStreamPluginInfo()
        : PluginInfo{{QivStreamFactoryItem()}}
    {}
};

} // namespace orvelin
