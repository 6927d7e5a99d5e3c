#pragma once

#include "player/HttpRequest.h"
#include "player/PlayerDialogs.h"

#include <QPointer>

namespace orvelin {

class StreamAccess;
class VideoArea;
class PlaybackContext;

/// Bookmarks the playing position or shares a snapshot of it: one window at a time, with the
/// picture paused for as long as it is open.
class Bookmarking final : public QObject
{
    Q_OBJECT

public:
    Bookmarking(PlaybackContext &context, StreamAccess &streams, const VideoArea &video);

    void onBookmarkRequest();
    void onPostToFbRequest();
    void onBookmarkSaved(const QString &guid);
    /// A flag other than 0 marks a report of the poster's profile rather than the post's outcome.
    void onPostToFbResponse(int code, const Value &result, int flag);

private:
    bool begin(double position, const QString &registerText, const QString &title);
    void onPostToFbPrep(HttpRequest::ResponseType type);
    void refuseShare(const QString &detail);
    BookmarkPars parsAt(double streamTime) const;
    void fill(BookmarkingWindow &window, const BookmarkPars &pars);
    void end();

    PlaybackContext &m_context;
    StreamAccess &m_streams;
    const VideoArea &m_video;
    HttpRequest m_snapshotRequest;
    QPointer<BookmarkingWindow> m_window;
    double m_shareTime = 0;
    bool m_busy = false;
    bool m_resumeAfterwards = false;
};

} // namespace orvelin
