#pragma once

#include "platform/media/MediaResource.h"

#include <functional>
#include <memory>

namespace orvelin {

class MediaElement;

/// One kind of media element, and the addresses that it claims.
struct MediaFactoryItem
{
    QString id;
    std::function<bool(const MediaResource &)> canHandleResource;
    /// The factory gives the new element its resource.
    std::function<std::unique_ptr<MediaElement>()> createElement;
};

} // namespace orvelin
