/*
 * Writes HLS playlists that grow with the clock and serves the segments they have listed. Each
 * playlist call finds or adds the entry for the request's address, writes the whole text anew from
 * the first sequence and notes in the entry how far it got. Segments are served only below that
 * mark, so the playlist must be asked for first. Entries are only appended, since segment
 * addresses carry their index.
 */
#include "devserver/Playlists.h"

#include "devserver/TransportStream.h"
#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin::devserver {
namespace {

constexpr int kInitialSegments = 3;

} // namespace

QByteArray Playlists::playlist(StreamRequest &request, const QDateTime &now)
{
    auto entry = std::ranges::find(m_entries, request.text, &Entry::address);
    if (entry == m_entries.end())
        entry = m_entries.insert(entry, {request.text, request.sessionId, *request.playback, now});
    request.playback = entry->playback;

    const Playback &playback = entry->playback;
    const int length = playback.recording.length();
    const int recorded = playback.recording.recordedBy(now);
    // After 25 seconds this allows 3 + 25 / 10 = 5 segments.
    const qint64 segments = kInitialSegments + entry->started.secsTo(now) / kSegmentSeconds;

    QString text =
        u"#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:%1\n#EXT-X-MEDIA-SEQUENCE:0\n"_s.arg(
            kSegmentSeconds);
    entry->end = playback.firstSequence;
    for (int listed = 0; listed < segments; ++listed) {
        int count = 0;
        while (count < kSegmentSeconds && playback.secondOf(entry->end + count) < recorded)
            ++count;
        // While the recording still runs, a short segment is held back, as its address would later
        // stand for a longer one.
        if (count == 0 || (count < kSegmentSeconds && recorded < length))
            break;
        text += u"#EXTINF:%1.000,\n/segments/%2/%3/%4.ts\n"_s.arg(count)
                    .arg(entry->sessionId)
                    .arg(entry - m_entries.begin())
                    .arg(entry->end);
        entry->end += count;
    }
    if (playback.secondOf(entry->end) >= length)
        text += "#EXT-X-ENDLIST\n"_L1;
    return text.toUtf8();
}

std::optional<QByteArray> Playlists::segment(const StreamRequest &request) const
{
    if (size_t(request.playlist) >= m_entries.size())
        return std::nullopt;
    const Entry &entry = m_entries[request.playlist];
    if (entry.sessionId != request.sessionId || request.sequence < entry.playback.firstSequence
        || request.sequence >= entry.end) {
        return std::nullopt;
    }
    // The last segment may be short: sequence 90 with an end of 95 gives 5.
    return transportStreamSegment(entry.playback, request.sequence,
                                  std::min(kSegmentSeconds, entry.end - request.sequence));
}

} // namespace orvelin::devserver
