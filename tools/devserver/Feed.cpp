/*
 * Sends a stream as a loop that goes round until it has to wait or end. The constructor sends the
 * header if one is due and calls `pump()`, which the connection's `drained` signal and the live
 * timer call again later. Each turn of the loop ends the stream, waits, or sends one sequence. The
 * faults are held by reference and looked at on each turn, so a change to them reaches streams
 * that are already running.
 */
#include "devserver/Feed.h"

#include "devserver/Bytes.h"
#include "devserver/Connection.h"
#include "devserver/Flv.h"

namespace orvelin::devserver {
namespace {

constexpr quint32 kBeginSign = 0x0F0F0F0F;
constexpr quint32 kEndSign = 0xF0F0F0F0;
constexpr quint32 kHeaderIndex = 0xFFFFFFFF;
constexpr int kFrameSize = 12;

// The size counts the payload and 12 bytes of frame: two signs and the size itself. A payload of
// 20 bytes is recorded as 32.
QByteArray record(const QByteArray &payload, quint32 endSign = kEndSign)
{
    return littleEndian32(kBeginSign) + littleEndian32(payload.size() + kFrameSize) + payload
           + littleEndian32(endSign);
}

/// The time offset is where in the recording the time stamps count from. Viewers send it back with
/// each request, which is how any server can carry on any playback.
QByteArray timeOffsetOf(const Playback &playback)
{
    return littleEndian32(playback.firstSequence * 1000);
}

QByteArray payloadHead(quint32 index, const Playback &playback)
{
    return littleEndian32(index) + timeOffsetOf(playback) + littleEndian32(playback.keyFramesOnly);
}

} // namespace

Feed::Feed(Connection &connection, ServiceState &state, StreamFaults &faults, StreamRequest request,
           int sequence)
    : QObject(&connection)
    , m_connection(connection)
    , m_state(state)
    , m_faults(faults)
    , m_request(std::move(request))
    , m_next(sequence)
{
    connect(&connection, &Connection::drained, this, &Feed::pump);
    // A request that brings a time offset carries on an earlier one, whose viewer has the header
    // already.
    if (m_request.timeOffset < 0)
        sendHeader();
    pump();
}

QByteArray Feed::statusRecord(int status)
{
    return record(littleEndian32(status));
}

void Feed::pump()
{
    const Recording &recording = m_playback.recording;
    const int length = recording.length();
    const QDateTime start = recording.start();

    // A silenced feed leaves the loop without ending, so the connection stays open until a later
    // `pump()` goes on.
    while (!m_ended && !m_faults.silences(m_request.kind)) {
        const int second = m_playback.secondOf(m_next);
        // A sequence is due when its whole second is over: second 10 goes out 11 seconds after the
        // start.
        const std::chrono::milliseconds untilBroadcast(
            m_state.now().msecsTo(start.addSecs(second + 1)));

        // A complete batch ends before any fault is considered, so it doesn't use up one of
        // `closesLeft`.
        if (m_request.isBatch() && m_sent == m_request.count) {
            end();
        } else if (m_faults.status && m_sent >= m_faults.statusAfter) {
            end(m_faults.status);
        } else if (m_faults.closesLeft > 0 && m_sent >= m_faults.closeAfter) {
            --m_faults.closesLeft;
            end();
        } else if (second >= length) {
            m_state.sessions[m_request.sessionId].status = kStatusEndOfStream;
            end(kStatusEndOfStream);
        } else if (untilBroadcast > 0ms) {
            // Both waits return with `m_ended` unset. This one is resumed by the timer, the next
            // by `drained`.
            m_liveTimer.start(untilBroadcast);
            return;
        } else if (m_connection.isBacklogged()) {
            return;
        } else {
            sendSequence();
        }
    }
}

void Feed::sendHeader()
{
    if (!m_request.isBatch()) {
        m_connection.send(flvHeader(m_playback));
        return;
    }
    QByteArray payload = payloadHead(kHeaderIndex, m_playback);
    if (m_request.worker)
        payload += littleEndian32(m_playback.firstSequence) + timeOffsetOf(m_playback);
    m_connection.send(record(payload + flvHeader(m_playback)));
}

void Feed::sendSequence()
{
    const QByteArray tags = flvSequence(m_playback, m_next);
    if (m_request.isBatch()) {
        // Erasing the sequence spoils it once only; when it is asked for again it arrives intact.
        // The inverted end sign, 0x0F0F0F0F, is the same as the begin sign.
        const bool corrupt = m_faults.corruptSequences.erase(m_next) > 0;
        m_connection.send(
            record(payloadHead(m_next, m_playback) + tags, corrupt ? ~kEndSign : kEndSign));
    } else {
        m_connection.send(tags);
    }
    // `m_sent` counts sequences, not seconds, so a larger step doesn't shorten a batch.
    m_next += m_request.step();
    ++m_sent;
}

void Feed::end(std::optional<int> status)
{
    m_ended = true;
    // A progressive stream has no records to carry a status, so it just closes.
    if (status && m_request.isBatch())
        m_connection.send(statusRecord(*status));
    m_connection.finish();
}

} // namespace orvelin::devserver
