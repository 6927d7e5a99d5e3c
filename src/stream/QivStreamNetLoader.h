#pragma once

#include "platform/media/NetLoader.h"

namespace orvelin {

/// Loads at once and without a server: the data comes when a source attaches.
class QivStreamNetLoader final : public NetLoader
{
public:
    bool canHandleResource(const MediaResource &resource) const override;
    std::unique_ptr<VideoStream> createNetStream(const MediaResource &resource) override;
};

} // namespace orvelin
