/*
 * Takes a bookmark or a share from request to closed window. begin checks that one may start,
 * pauses the player and sets m_busy; fill ties the opened window to this object; end undoes it all
 * and resumes playback. A share first fetches a snapshot, so its window opens only in the response
 * handler, and a failed fetch goes through refuseShare to end.
 */
#include "player/Bookmarking.h"

#include "core/AlertDialog.h"
#include "player/PlaybackContext.h"
#include "player/StreamAccess.h"
#include "player/VideoArea.h"

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr qsizetype kRefusalSize = 4;

} // namespace

Bookmarking::Bookmarking(PlaybackContext &context, StreamAccess &streams, const VideoArea &video)
    : m_context(context)
    , m_streams(streams)
    , m_video(video)
{
    m_snapshotRequest.setResponseHandler([this](auto type) { onPostToFbPrep(type); });
}

// Nothing is changed until every check has passed, so a false needs no clean-up. After a true, end
// must run or the window be destroyed, or m_busy would turn down all later requests.
bool Bookmarking::begin(double position, const QString &registerText, const QString &title)
{
    const PlaybackStatus &status = m_context.status;
    if (m_busy || !m_context.parameters() || !(status.playing() || status.paused()))
        return false;
    if (m_context.parameters()->userID_ <= 0) {
        AlertDialog::show(AlertDialog::STYLE_INFO, registerText, title);
        return false;
    }
    if (position < 1)
        return false;

    m_busy = true;
    // Read before the pause, which would hide whether the picture was running.
    m_resumeAfterwards = status.playing();
    m_context.player.pause();
    return true;
}

void Bookmarking::onBookmarkRequest()
{
    const double position = m_context.status.currentStreamTime;
    if (!begin(position, qtTrId("lmp.bmk.register"), qtTrId("alert.header.bookmarks")))
        return;

    BookmarkPars pars = parsAt(position);
    pars.userID = m_context.parameters()->userID_;
    pars.playerName = m_context.settings().agentPlayerName;
    const BookmarkWindow *window = m_context.open(m_context.dialogs.createBookmarkWindow(),
                                                  [&](auto &opened) { fill(opened, pars); });
    connect(window, &BookmarkWindow::addBookmark, this, &Bookmarking::end);
    connect(window, &BookmarkWindow::closeBookmark, this, &Bookmarking::end);
}

void Bookmarking::onPostToFbRequest()
{
    if (!m_context.request())
        return;
    const double position = m_context.status.currentStreamTime;
    // The server is asked for a position relative to the item's requested start, while the window
    // gets the stream time. At stream time 130 with an offset of 100, requested is 30, and 130 is
    // kept in m_shareTime until the answer arrives.
    const double requested = position - m_context.request()->plItem.reqStartPosOffsetFromBase;
    if (!begin(requested, qtTrId("lmp.fcb.register"), qtTrId("alert.header.facebook")))
        return;
    m_shareTime = position;
    m_snapshotRequest.sendRequest(m_streams.onGetPostToFbURL(requested, m_video.videoSize()));
}

void Bookmarking::onPostToFbPrep(HttpRequest::ResponseType type)
{
    if (type != HttpRequest::RESP_COMPLETE) {
        refuseShare(QString::number(type));
        return;
    }
    const QByteArray &answer = m_snapshotRequest.respData();
    const std::optional<Snapshot> snapshot = Snapshot::parse(answer);
    if (!snapshot) {
        // Clamped so that a short answer gives no negative size: 10 bytes yield "-1:6", 3 bytes
        // "-1:0".
        refuseShare(u"-1:%1"_s.arg(std::max<qsizetype>(answer.size() - kRefusalSize, 0)));
        return;
    }

    const ShareWindow *window =
        m_context.open(m_context.dialogs.createShareWindow(), [&](auto &opened) {
            fill(opened, parsAt(m_shareTime));
            opened.setImageData(m_context.status.mediaScaleModeNdx, m_video.videoSize(), *snapshot);
        });
    connect(window, &ShareWindow::postToFbEvent, this, &Bookmarking::end);
    connect(window, &ShareWindow::cancelPostToFbEvent, this, &Bookmarking::end);
    m_context.core.videoOverlays.hideChannelInfo();
}

void Bookmarking::refuseShare(const QString &detail)
{
    // First, or the guide would take the focus from the message.
    end();
    AlertDialog::show(AlertDialog::STYLE_INFO, qtTrId("lmp.fcb.disabled") + " ("_L1 + detail + u')',
                      qtTrId("alert.header.facebook"));
}

BookmarkPars Bookmarking::parsAt(double streamTime) const
{
    BookmarkPars pars;
    pars.streamTime = streamTime;
    if (const PlayingItemVO *item = m_context.guide.playingItem())
        pars.playingItem = *item;
    return pars;
}

void Bookmarking::fill(BookmarkingWindow &window, const BookmarkPars &pars)
{
    m_window = &window;
    window.initWithPars(pars);
    // The window may outlive this object; the guarded pointer then turns saving into nothing.
    window.saveFunc = [self = QPointer(this)](const BookmarkRequest &request) {
        if (self)
            self->m_context.guide.saveBookmark(request);
    };
    // Swept off the stage, it must not block every later request.
    connect(&window, &QObject::destroyed, this, [this] { m_busy = false; });
}

void Bookmarking::end()
{
    // Cuts the destroyed connection too. Otherwise the old window, deleted later, could clear
    // m_busy while the next request is under way.
    if (m_window)
        m_window->disconnect(this);
    m_window = nullptr;
    m_busy = false;
    // Resumes only what begin paused, and only if it is still paused. A picture that the viewer
    // had paused beforehand stays so.
    if (std::exchange(m_resumeAfterwards, false) && m_context.status.paused())
        m_context.player.play();
    m_context.guide.setEpgFocus();
}

void Bookmarking::onBookmarkSaved(const QString &guid)
{
    if (m_window)
        m_window->onBookmarkSaved(guid);
}

void Bookmarking::onPostToFbResponse(int code, const Value &result, int flag)
{
    // The cast gives null when the window has gone or is a bookmark window, and the late outcome
    // is then dropped.
    if (flag != 0)
        m_context.session.updateFbPostInfo(code, result, flag);
    else if (auto *window = qobject_cast<ShareWindow *>(m_window))
        window->onPostToFbComplete(code, result);
}

} // namespace orvelin
