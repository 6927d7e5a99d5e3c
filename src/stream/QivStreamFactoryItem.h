#pragma once

#include "platform/base/Literals.h"
#include "platform/media/MediaFactoryItem.h"

namespace orvelin {

/// Claims the own protocol's address for its video element.
struct QivStreamFactoryItem : MediaFactoryItem
{
    /// The media address, and the first text of a request over the raw socket.
    static constexpr auto RESOURCE_IDENT_V4 = "qivsp.1.0.4"_L1;
    /// The first text of a fast-play request over the raw socket.
    static constexpr auto RESOURCE_IDENT_V3_F = "sp.3F"_L1;
    static constexpr auto ITEM_ID = "com.orvelin.sornex.qivstream"_L1;

    QivStreamFactoryItem();

    static bool claims(const MediaResource &resource);
};

} // namespace orvelin
