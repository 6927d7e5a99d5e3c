#pragma once

#include "platform/media/MediaResource.h"

#include <QObject>

#include <memory>

namespace orvelin {

class VideoStream;

/// Gets the stream of one media element going. The element owns it and loads at most once.
class NetLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool canHandleResource(const MediaResource &resource) const = 0;

    /// By default a plain video stream.
    virtual std::unique_ptr<VideoStream> createNetStream(const MediaResource &resource);

    /// Ends in loaded() or failed(), within the call or later. By default the stream is opened for
    /// appended bytes and is loaded at once. The stream lives as long as the loader.
    virtual void executeLoad(VideoStream &stream, const MediaResource &resource);

    /// Lets go of connections and timers. No signal follows.
    virtual void cancelLoad() {}

signals:
    void loaded();
    /// May also follow loaded().
    void failed(const QString &reason);
};

} // namespace orvelin
