#pragma once

#include "platform/base/Timer.h"
#include "platform/media/NetLoader.h"

namespace orvelin {

/// Hands an HLS playlist's address to the engine, which fetches it and its segments itself.
class HlsLoader final : public NetLoader
{
    Q_OBJECT

public:
    explicit HlsLoader(QObject *parent = nullptr);

    static bool claims(const MediaResource &resource);

    bool canHandleResource(const MediaResource &resource) const override
    {
        return claims(resource);
    }
    void executeLoad(VideoStream &stream, const MediaResource &resource) override;
    void cancelLoad() override;

private:
    Timer m_loadTimer;
};

} // namespace orvelin
