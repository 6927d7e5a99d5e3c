#pragma once

#include <QString>

namespace orvelin {

enum class StreamType { Recorded, Live };

/// What a media element plays. The address is handed to the loader exactly as it stands.
struct MediaResource
{
    QString url;
    StreamType streamType = StreamType::Recorded;
};

} // namespace orvelin
