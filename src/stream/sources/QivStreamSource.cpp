/*
 * Passes sequences from the fetcher through a local queue to the feeder. Each refill pulls from
 * the fetcher until the local queue is long enough, and those pulls are also what makes the
 * fetcher request its next batch. The fetcher's events are forwarded to the player, most of them
 * after closing.
 */
#include "stream/sources/QivStreamSource.h"

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kFeedInterval = 50ms;
/// How much faster than the stream plays a server must deliver.
constexpr double kSpeedMargin = 1.1;

} // namespace

QivStreamSource::QivStreamSource(QivStreamResource &resource, CursorStack &cursors)
    : StreamSource(resource, cursors)
{
    connect(&m_prov, &QivStreamSourceMixed::qivStreamEvent, this, [this](QivStreamEvent event) {
        // The player renews the server's time, and the next request has a good token.
        if (event.eventCode == SESSION_STATUS_BAD_TOKEN)
            raise(event);
        else
            closeAndRaise(event);
    });
    connect(&m_prov, &QivStreamSourceMixed::qivProtoChangedEvent, this,
            [this](QivProtoChangedEvent event) {
                if (stream())
                    emit stream()->qivProtoChangedEvent(event);
            });
}

Feeder::Policy QivStreamSource::feedPolicy(int target) const
{
    return {.interval = kFeedInterval,
            .target = target,
            .overrunLimit = kRunawayBufferSeconds,
            .dropsStaleSequences = false};
}

void QivStreamSource::startFetching()
{
    // The queue holds what the video buffer does not, but at least one feed target. With a target
    // of 10, a buffer time of 30 gives 20 and one of 12 gives 10.
    m_sourceBufferLength =
        std::max(std::max(resource().bufferTime, 0) - feedTarget(), feedTarget());
    m_prov.prepareAndStart_(resource());
}

void QivStreamSource::stopFetching()
{
    // Zero makes the next playback derive the limit from its own bit rate.
    m_prov.checkBitRate_ = 0;
    m_prov.init();
    m_sequenceBuffer.clear();
}

void QivStreamSource::refill()
{
    // Tried again at each refill while it is 0, since the bit rate may become known only after the
    // start.
    if (m_prov.checkBitRate_ == 0)
        m_prov.checkBitRate_ = resource().bitRate * kSpeedMargin;

    // A full queue stops the pulls, and with them the requests for further batches.
    while (queuedSequences() < m_sourceBufferLength) {
        std::optional<Sequence> sequence = m_prov.getSequence();
        if (!sequence)
            break;
        m_sequenceBuffer.push_back(std::move(*sequence));
    }
}

std::optional<Sequence> QivStreamSource::nextSequence()
{
    if (m_sequenceBuffer.empty())
        return std::nullopt;
    Sequence sequence = std::move(m_sequenceBuffer.front());
    m_sequenceBuffer.pop_front();
    return sequence;
}

bool QivStreamSource::reportDryStream()
{
    // The feeder asks only once the queue is empty, so the end is raised after what was fetched
    // has been fed.
    if (!m_prov.statusEOS())
        return false;
    raise({.eventCode = SESSION_STATUS_EOS});
    return true;
}

void QivStreamSource::reportOverrun()
{
    feeder().stop();
    raise({.eventType = QivStreamEvent::TYPE_IO_ERRORS_,
           .eventCode = m_prov.ioErrorCount(),
           .data = {m_prov.ioErrorCount(), m_prov.secErrorCount()}});
}

} // namespace orvelin
