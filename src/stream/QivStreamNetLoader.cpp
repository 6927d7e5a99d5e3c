/*
 * Creates the protocol's stream for a resource, leaving the question of which resources qualify to
 * the factory item, so that both give the same answer.
 */
#include "stream/QivStreamNetLoader.h"

#include "stream/QivStreamFactoryItem.h"
#include "stream/QivStreamNetStream.h"

namespace orvelin {
namespace {

constexpr double kLiveBufferSeconds = 0.1;

} // namespace

bool QivStreamNetLoader::canHandleResource(const MediaResource &resource) const
{
    return QivStreamFactoryItem::claims(resource);
}

std::unique_ptr<VideoStream> QivStreamNetLoader::createNetStream(const MediaResource &resource)
{
    auto stream = std::make_unique<QivStreamNetStream>();
    // Other stream types keep the buffer time the stream starts with.
    if (resource.streamType == StreamType::Live)
        stream->setBufferTime(kLiveBufferSeconds);
    return stream;
}

} // namespace orvelin
