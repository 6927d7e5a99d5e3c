/*
 * Supplies the default load: a plain stream whose feed is opened at once, before loaded() goes
 * out.
 */
#include "platform/media/NetLoader.h"

#include "platform/media/VideoStream.h"

namespace orvelin {

std::unique_ptr<VideoStream> NetLoader::createNetStream(const MediaResource &)
{
    return std::make_unique<VideoStream>();
}

void NetLoader::executeLoad(VideoStream &stream, const MediaResource &)
{
    stream.openFeed();
    emit loaded();
}

} // namespace orvelin
