/*
 * Moves a play position along the time stamps of a fed FLV stream, 40 ms a tick. Each tick first
 * reads what the feed holds and then takes at most one step: it ends, reports a change of flow or
 * advances. Opening a source closes the last one first.
 */
#include "support/media/FakeEngine.h"

#include "platform/media/ByteFeed.h"

namespace orvelin::test {

namespace {

constexpr auto kFrameTime = 40ms;

} // namespace

FakeEngine::FakeEngine()
    : m_ticker(Timer::Repeating, kFrameTime, [this] { tick(); })
{}

FakeEngine::~FakeEngine()
{
    delete m_surface;
}

void FakeEngine::openFeed(std::shared_ptr<ByteFeed> feed)
{
    close();
    ++openCount;
    m_feed = std::move(feed);
    m_ticker.start();
}

void FakeEngine::openAddress(const QUrl &url)
{
    close();
    ++openCount;
    address = url;
}

void FakeEngine::close()
{
    if (m_feed)
        m_feed->cancel();
    m_feed.reset();
    address.clear();
    m_ticker.stop();
    m_scanner = {};
    m_position.reset();
    m_flowing = false;
    paused = true;
}

void FakeEngine::readFeed()
{
    QByteArray bytes(m_feed->size(), Qt::Uninitialized);
    if (bytes.isEmpty())
        return;
    m_feed->read({bytes.data(), std::size_t(bytes.size())});
    for (const FlvTag &tag : m_scanner.scan(bytes).tags) {
        if (!tag.isCodecHeader) {
            // The first media tag sets the position, and later ones move only the end. With tags
            // at 0, 40 and 80 ms, one tick starts the flow, two more reach 80, and the next finds
            // no media ahead.
            m_position = m_position.value_or(tag.timestamp);
            m_end = tag.timestamp;
        }
    }
}

void FakeEngine::tick()
{
    readFeed();
    const bool hasMedia = m_position && *m_position < m_end;
    if (!hasMedia && m_feed->isFinished()) {
        // Closed before the signal, so that a handler which opens another source does not have it
        // closed again.
        close();
        emit ended();
    } else if (hasMedia != m_flowing) {
        m_flowing = hasMedia;
        emit flowingChanged(hasMedia);
    } else if (hasMedia && !paused) {
        *m_position += kFrameTime;
        emit positionChanged(std::chrono::duration<double>(*m_position).count());
    }
}

} // namespace orvelin::test
