/*
 * Binds a source's fetching to one playback at a time. `attachStream` joins the stream to a new
 * feeder and starts both sides, `release` takes them apart, and the raising methods pass events to
 * the stream if it still exists.
 */
#include "stream/sources/StreamSource.h"

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

constexpr int kLongestStartBuffer = 600;

} // namespace

StreamSource::StreamSource(QivStreamResource &resource, CursorStack &cursors)
    : m_resource(resource)
    , m_cursors(cursors)
{}

void StreamSource::attachStream(QivStreamNetStream &stream)
{
    release();
    m_stream = &stream;
    m_resource.netStream = &stream;
    stream.getSourceSeqsLeft = [this] { return queuedSequences(); };
    // A start buffer of 20 gives a target of 21, and the cap limits it to 601. The target never
    // shrinks from one playback to the next.
    m_feedTarget =
        std::max(m_feedTarget, std::min(m_resource.startBufferTime, kLongestStartBuffer) + 1);
    m_feeder.reset(
        new Feeder(*this, feedPolicy(m_feedTarget), stream, m_resource.mediaElement, m_cursors));
    // The feeder must exist by now, because `stopAndRaise` and `closeAndRaise` use it unchecked.
    startFetching();
    m_feeder->start();
}

void StreamSource::release()
{
    if (!m_feeder)
        return;
    // The member is emptied first, so a nested `release` during the teardown returns at once.
    std::exchange(m_feeder, nullptr)->detach();
    stopFetching();
    m_resource.bitRate = 0;
    if (const QPointer stream = std::exchange(m_stream, nullptr)) {
        stream->getSourceSeqsLeft = nullptr;
        stream->close();
    }
}

void StreamSource::showServerInUse(int index)
{
    if (!m_stream)
        return;
    m_stream->addrInUseNdx = index;
    m_stream->serverShortLabel = m_resource.getShortServerLabel(index);
}

void StreamSource::raise(const QivStreamEvent &event)
{
    if (m_stream)
        emit m_stream->qivStreamEvent(event);
}

void StreamSource::stopAndRaise(const QivStreamEvent &event)
{
    // Stopping may end this playback or begin another. The old pointer is only compared, never
    // followed, and the event is dropped if the feeder has changed.
    const Feeder *playback = m_feeder.get();
    m_feeder->stopProcessing();
    if (event.eventType == QivStreamEvent::TYPE_SESSION_STATUS && m_stream)
        m_stream->sessionStatus = event.eventCode;
    if (m_feeder.get() == playback)
        raise(event);
}

void StreamSource::reportUnusableStream()
{
    stopFetching();
    emit uncaughtError(u"The stream's sequences hold nothing to play"_s);
}

void StreamSource::closeAndRaise(const QivStreamEvent &event)
{
    m_feeder->stop();
    if (m_stream)
        m_stream->close();
    raise(event);
}

} // namespace orvelin
