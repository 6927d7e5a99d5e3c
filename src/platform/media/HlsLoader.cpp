/*
 * Passes the address to the stream and reports loaded() when the stream opens, or failed() if that
 * takes longer than the timer allows.
 */
#include "platform/media/HlsLoader.h"

#include "platform/base/Literals.h"
#include "platform/media/ProgressiveLoader.h"
#include "platform/media/VideoStream.h"

#include <QUrl>

namespace orvelin {

namespace {

/// Covers the playlist and the first segment.
constexpr auto kLoadTimeout = 10s;

} // namespace

HlsLoader::HlsLoader(QObject *parent)
    : NetLoader(parent)
{
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &Timer::timeout, this,
            [this] { emit failed(u"The server sent no playlist"_s); });
}

bool HlsLoader::claims(const MediaResource &resource)
{
    // Looks at the path alone, so a query does not matter: /live/a.m3u8?x=1 passes this test,
    // while /live/a.M3U8 does not.
    return ProgressiveLoader::claims(resource) && QUrl(resource.url).path().endsWith(".m3u8"_L1);
}

void HlsLoader::executeLoad(VideoStream &stream, const MediaResource &resource)
{
    connect(&stream, &VideoStream::opened, this, [this] {
        m_loadTimer.stop();
        emit loaded();
    });
    m_loadTimer.start(kLoadTimeout);
    stream.openAddress(QUrl(resource.url));
}

void HlsLoader::cancelLoad()
{
    m_loadTimer.stop();
}

} // namespace orvelin
