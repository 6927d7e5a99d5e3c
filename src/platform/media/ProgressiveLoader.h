#pragma once

#include "platform/base/Timer.h"
#include "platform/media/NetLoader.h"
#include "platform/net/HttpStream.h"

namespace orvelin {

/// Pipes an FLV document from an http(s) address into the stream, no faster than it plays. The
/// load has finished with the first bytes. A response that breaks off later ends the stream.
class ProgressiveLoader final : public NetLoader
{
    Q_OBJECT

public:
    explicit ProgressiveLoader(QObject *parent = nullptr);

    static bool claims(const MediaResource &resource);

    bool canHandleResource(const MediaResource &resource) const override
    {
        return claims(resource);
    }
    void executeLoad(VideoStream &stream, const MediaResource &resource) override;
    void cancelLoad() override;

private:
    void onData(const QByteArray &bytes);
    void onResponseEnd();
    void regulate();

    HttpStream m_http;
    Timer m_loadTimer;
    Timer m_regulationTimer;
    VideoStream *m_stream = nullptr;
    bool m_loaded = false;
};

} // namespace orvelin
