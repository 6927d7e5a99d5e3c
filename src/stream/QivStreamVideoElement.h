/*
 * Gives the media element a QivStreamNetLoader of its own and adds no other behaviour.
 */
#pragma once

#include "platform/media/MediaElement.h"
#include "stream/QivStreamNetLoader.h"

namespace orvelin {

class QivStreamVideoElement final : public MediaElement
{
public:
    QivStreamVideoElement()
        : MediaElement(std::make_unique<QivStreamNetLoader>())
    {}
};

} // namespace orvelin
