/*
 * Moves sequences from a source into the video stream on a repeating timer. Each tick updates the
 * busy cursor, lets the source refill its queue, and then appends sequences until the stream holds
 * the policy's target. When the queue runs empty with little video left, the source may explain
 * why; otherwise a delayed check asks for the programme's end. The stream and the element are weak
 * pointers, tested again after calls that may have released them.
 */
#include "stream/sources/Feeder.h"

#include "platform/media/MediaElement.h"
#include "platform/ui/CursorStack.h"
#include "stream/QivStreamNetStream.h"

namespace orvelin {
namespace {

constexpr auto kEndCheckDelay = 3s;
/// Every second of a stream has frames beyond the last; this many seconds without any are damage,
/// however complete their records were.
constexpr int kMostUselessSequences = 5;

// Seconds of video buffer.
constexpr double kBusyUpTo = 0.1;
constexpr double kIdleAbove = 0.5;
constexpr double kDryBelow = 1;

} // namespace

Feeder::Feeder(Supply &supply, const Policy &policy, QivStreamNetStream &stream,
               MediaElement *element, CursorStack &cursors)
    : m_supply(supply)
    , m_policy(policy)
    , m_stream(&stream)
    , m_element(element)
    , m_cursors(cursors)
    , m_processTimer(Timer::Repeating, policy.interval, [this] { tick(); })
    , m_restTimer(Timer::SingleShot, 0ms, [this] { start(); })
    , m_checkEpgTimer(Timer::SingleShot, kEndCheckDelay, [this] { checkEnd(); })
{
    if (!element)
        return;
    // Stopped before the connection is made, so this stop does not reach the handler below.
    element->stop();
    connect(element, &MediaElement::playStateChanged, this, [this](PlayState state) {
        if (state != PlayState::Stopped)
            return;
        // Until a header has started playback, a stopped element only loses its busy cursor and
        // the feeding goes on.
        if (m_firstStart)
            m_cursors.removeBusyCursor();
        else
            stop();
    });
}

void Feeder::start()
{
    m_processTimer.start();
}

void Feeder::stop()
{
    m_processTimer.stop();
    m_restTimer.stop();
    m_cursors.removeBusyCursor();
}

void Feeder::stopProcessing()
{
    stop();
    if (m_element)
        m_element->stop();
}

void Feeder::rest(Timer::Duration duration)
{
    // A second call during a rest is ignored, so the first rest is not prolonged, and a stopped
    // feeder is not started by it.
    if (!m_processTimer.isActive())
        return;
    m_processTimer.stop();
    m_restTimer.start(duration);
}

void Feeder::detach()
{
    stop();
    m_checkEpgTimer.stop();
    if (m_element)
        m_element->disconnect(this);
    m_element = nullptr;
    m_stream = nullptr;
}

void Feeder::tick()
{
    if (!m_stream)
        return stop();

    const double buffered = m_stream->bufferLength();
    // Between 0.1 and 0.5 seconds the cursor stays as it is, so that it does not flicker around a
    // single limit.
    if (buffered <= kBusyUpTo && m_cursors.isEmpty())
        m_cursors.setBusyCursor();
    else if (buffered > kIdleAbove)
        m_cursors.removeBusyCursor();
    if (buffered > m_policy.overrunLimit)
        return m_supply.reportOverrun();

    m_supply.refill();
    feed();
}

void Feeder::feed()
{
    bool headerFed = false;
    while (m_stream && m_stream->bufferLength() < m_policy.target) {
        const std::optional<Sequence> sequence = m_supply.nextSequence();
        if (!sequence) {
            onStarved();
            break;
        }
        // A gap is fed; a repeat is not.
        if (m_policy.dropsStaleSequences && m_previousSeqNdx > 0
            && sequence->index() <= m_previousSeqNdx)
            continue;
        if (sequence->isHeader()) {
            headerFed = true;
            m_stream->appendBytes(sequence->flv());
            continue;
        }
        m_previousSeqNdx = sequence->index();
        const double before = m_stream->bufferLength();
        m_stream->appendBytes(sequence->flv());
        // Appending may release the stream, hence the new test before its length is read.
        const bool useful = m_stream && m_stream->bufferLength() > before;
        m_uselessSequences = useful ? 0 : m_uselessSequences + 1;
        if (m_uselessSequences >= kMostUselessSequences) {
            // Else the source would ask for more of it as fast as the server answers.
            stop();
            m_checkEpgTimer.stop();
            return m_supply.reportUnusableStream();
        }
    }

    // Playback starts after the loop, when the header and the first data are already in the
    // stream. If an append stopped the feeding, the element is left alone.
    if (headerFed && m_processTimer.isActive()) {
        m_firstStart = false;
        if (m_element)
            m_element->play();
    }
}

void Feeder::onStarved()
{
    // The source is asked only below one second of video, and its own explanation replaces the end
    // check.
    if (m_stream->bufferLength() >= kDryBelow || m_supply.reportDryStream())
        return;
    const bool playing = m_element && m_element->playState() == PlayState::Playing;
    if (!m_checkEpgTimer.isActive() && (playing || !m_policy.checksEndOnlyWhilePlaying))
        m_checkEpgTimer.start();
}

void Feeder::checkEnd()
{
    // The delay gave new data time to arrive, so the buffer is measured again before the event
    // goes out.
    if (m_stream && m_stream->bufferLength() < kDryBelow)
        emit m_stream->qivStreamEvent({.eventCode = GlobalConsts::SESSION_STATUS_CHECK_EPG_END});
}

} // namespace orvelin
