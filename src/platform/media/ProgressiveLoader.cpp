/*
 * Feeds an HTTP response into a VideoStream and holds it back while enough is waiting. The first
 * bytes stop the load timer and announce the load. Completion, failure and that timer all meet in
 * onResponseEnd(), which finishes a stream that has loaded and reports failure for one that has
 * not. Arriving data runs regulate(), which pauses or resumes the connection.
 */
#include "platform/media/ProgressiveLoader.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"
#include "platform/media/VideoStream.h"

#include <QUrl>

namespace orvelin {

namespace {

constexpr auto kLoadTimeout = 5s;
constexpr auto kRegulationInterval = 100ms;
constexpr double kReadAheadSeconds = 30;
constexpr qsizetype kReadAheadBytes = 4 * 1024 * 1024;

} // namespace

ProgressiveLoader::ProgressiveLoader(QObject *parent)
    : NetLoader(parent)
{
    m_loadTimer.setSingleShot(true);
    m_regulationTimer.setSingleShot(true);
    connect(&m_http, &HttpStream::dataReceived, this, &ProgressiveLoader::onData);
    connect(&m_http, &HttpStream::completed, this, &ProgressiveLoader::onResponseEnd);
    connect(&m_http, &HttpStream::failed, this, &ProgressiveLoader::onResponseEnd);
    connect(&m_loadTimer, &Timer::timeout, this, &ProgressiveLoader::onResponseEnd);
    connect(&m_regulationTimer, &Timer::timeout, this, &ProgressiveLoader::regulate);
}

bool ProgressiveLoader::claims(const MediaResource &resource)
{
    return isWebAddress(QUrl(resource.url));
}

void ProgressiveLoader::executeLoad(VideoStream &stream, const MediaResource &resource)
{
    m_stream = &stream;
    stream.openFeed();
    m_loadTimer.start(kLoadTimeout);
    m_http.load(QUrl(resource.url));
}

void ProgressiveLoader::cancelLoad()
{
    m_http.close();
    m_loadTimer.stop();
    m_regulationTimer.stop();
    m_stream = nullptr;
}

void ProgressiveLoader::onData(const QByteArray &bytes)
{
    if (!m_loaded) {
        m_loaded = true;
        m_loadTimer.stop();
        // Before the bytes, so that whoever waits for the load can still listen for the metadata.
        emit loaded();
    }
    // A listener to loaded() may have called cancelLoad(), which clears the pointer.
    if (m_stream)
        m_stream->appendBytes(bytes);
    regulate();
}

void ProgressiveLoader::onResponseEnd()
{
    // Must come before cancelLoad(), which forgets the stream but leaves m_loaded as it is for the
    // test below.
    if (m_loaded && m_stream)
        m_stream->finish();
    cancelLoad();
    if (!m_loaded)
        emit failed(u"The server sent no stream"_s);
}

void ProgressiveLoader::regulate()
{
    if (!m_stream)
        return;
    // A leap in the time stamps can make a starving stream look well filled.
    const bool full = m_stream->bytesWaiting() > kReadAheadBytes
                      || (m_stream->isFlowing() && m_stream->bufferLength() > kReadAheadSeconds);
    // A paused connection brings no data to call regulate() again, so the timer has to look
    // whether the stream has drained.
    if (full)
        m_regulationTimer.start(kRegulationInterval);
    m_http.setPaused(full);
}

} // namespace orvelin
