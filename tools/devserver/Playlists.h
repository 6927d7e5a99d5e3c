#pragma once

#include "devserver/StreamRequest.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <vector>

namespace orvelin::devserver {

/// The HLS playbacks of one server.
///
/// A player joins an open playlist three segments before its end. So that it starts at the second
/// asked for, each playlist begins with three segments and grows with the clock.
class Playlists final
{
public:
    static constexpr int kSegmentSeconds = 10;

    /// The playlist of an admitted request. Asking again with the same address carries it on, and
    /// puts its playback back into the request.
    QByteArray playlist(StreamRequest &request, const QDateTime &now);

    /// Nothing if no playlist of this session has listed the segment.
    std::optional<QByteArray> segment(const StreamRequest &request) const;

private:
    struct Entry
    {
        QString address;
        QString sessionId;
        Playback playback;
        QDateTime started;
        int end = 0; ///< The sequence after the last one listed.
    };

    std::vector<Entry> m_entries;
};

} // namespace orvelin::devserver
