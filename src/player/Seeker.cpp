/*
 * Turns clicks on the track, jumps, winding and speed changes into a new start for the current
 * request, followed by a reload through MediaLoader. Jumps work with positions in the recording
 * and may cross into a neighbouring programme, while the scrub bar works with a fraction of the
 * current one. A scrub sets m_seeking, which blocks further scrubs until the loader reports
 * seekSettled.
 */
#include "player/Seeker.h"

#include "platform/base/Trace.h"
#include "platform/media/MediaElement.h"
#include "platform/media/ScrubBar.h"
#include "platform/media/VideoStream.h"
#include "player/FastForwardHelper.h"
#include "player/MediaLoader.h"
#include "player/PlaybackContext.h"
#include "player/PlayerView.h"

#include <algorithm>
#include <optional>

namespace orvelin {

using namespace GlobalConsts;

namespace {

// One kind of jump: its signed distance, the click type marked on the request and the overlay's
// picture.
struct Jump
{
    int kind;
    double seconds;
    quint32 clickType;
    QLatin1String picture = {};
};

// The seconds decide the distance, not the name of the kind: JUMP_BACK_10S goes back 7.
constexpr Jump kJumps[] = {
    {JUMP_BACK_10S, -7, MISCPARS_CLICKTYPE_JUMPB_7, AssetIDs::JUMP_B_10S_OVER},
    {JUMP_FORW_30S, 30, MISCPARS_CLICKTYPE_JUMPF_30, AssetIDs::JUMP_A_30S_OVER},
    {JUMP_BACK_1M, -60, MISCPARS_CLICKTYPE_JUMPB_1, AssetIDs::JUMP_B_1M_OVER},
    {JUMP_FORW_3M, 180, MISCPARS_CLICKTYPE_JUMPF_3, AssetIDs::JUMP_A_3M_OVER},
};

/// A jump into another programme lands no nearer to its end than this.
constexpr int kEndMargin = 10;

// Seconds. The first fragment of a sliding window is about to go; its second segment is safe.
constexpr double DEFAULT_FRAGMENT_SIZE = 4;
constexpr double DEFAULT_SEGMENT_SIZE = 16;

// A custom jump of -5 minutes becomes -300 seconds. It has no row in the table, so it borrows the
// click type of the three-minute jump forward or the one-minute jump back and carries no picture.
// An unknown kind gives nullopt.
std::optional<Jump> findJump(int kind, int minutes)
{
    if (kind == JUMP_CUSTOM)
        return Jump{kind, 60.0 * minutes,
                    minutes > 0 ? MISCPARS_CLICKTYPE_JUMPF_3 : MISCPARS_CLICKTYPE_JUMPB_1};
    const Jump *jump = std::ranges::find(kJumps, kind, &Jump::kind);
    return jump == std::end(kJumps) ? std::nullopt : std::optional(*jump);
}

// Indexes run from 1 to last. With last = 3, a current 3 and a wanted 0 give 4, which wraps to 1;
// a wanted index beyond last also becomes 1.
int steppedIndex(int current, int wanted, int last)
{
    const int index = wanted == 0 ? current + 1 : wanted;
    return index > last ? 1 : index;
}

int wholeSecond(double position)
{
    return Value(position).toInt();
}

} // namespace

Seeker::Seeker(PlaybackContext &context, MediaLoader &loader, PlayerView &view)
    : m_context(context)
    , m_loader(loader)
    , m_view(view)
{
    connect(&view.bar(), &ControlBarHost::trackClicked, this, &Seeker::onTrackMouseDown);
    connect(&view.bar(), &ControlBarHost::scrubberEnd, this, &Seeker::onScrubberEnd);
    connect(&loader, &MediaLoader::seekSettled, this, &Seeker::onSeekSettled);
    connect(&context.player, &MediaPlayer::currentTimeChanged, this, &Seeker::onCurrentTimeChange);

    const FastForwardHelper *winding = &FastForwardHelper::getHelper();
    connect(winding, &FastForwardHelper::started, this, &Seeker::onFastForwardStart);
    connect(winding, &FastForwardHelper::repeated, this, &Seeker::onFastForwardRep);
    connect(winding, &FastForwardHelper::completed, this, &Seeker::onFastForwardComp);
}

void Seeker::jumpPlayback(int kind, int minutes, bool showOverlay)
{
    PlaybackStatus &status = m_context.status;
    // Fast play ends even if the jump is refused further down.
    status.fastPlay.reset();
    if (status.playing())
        m_context.player.updateCurrentTime();

    const std::optional<Jump> jump = findJump(kind, minutes);
    // Every caller names a jump of the table, or a custom one.
    ORVELIN_CHECK(jump, return);
    if (!m_context.request() || !status.playing() || status.currentStreamTime <= 1)
        return;
    // Distances count from the position in the recording, not in the programme, so a target can
    // fall outside the current programme on either side.
    const double target = status.currentStreamTime + jump->seconds;
    if (target <= 0 || !(jump->seconds > 0 ? moveForwardTo(target) : moveBackTo(target)))
        return;

    // Marked only after the move has succeeded, so a jump that finds no programme leaves the
    // request without the click.
    m_context.request().markClick(jump->clickType);
    m_loader.onCustomLoadMedia();
    if (showOverlay)
        m_context.screens.jumpAction(m_view.largePicture(jump->picture), kind, minutes);
}

// Example: the programme starts at 600 and plays at 630. A jump of -60 aims at 570, so the
// programme at 570 is looked up and takes over. If there is none, the programme found for 630 is
// played from its own start. False means that neither was found and nothing has changed.
bool Seeker::moveBackTo(double target)
{
    // Null while the target lies in the programme that plays.
    std::shared_ptr<PlayRequestVO> request;
    if (target < m_context.request()->plItem.baseStartPos) {
        request = m_loader.getPlayReqByOffset(wholeSecond(target));
        if (!request) {
            request = m_loader.getPlayReqByOffset(wholeSecond(m_context.status.currentStreamTime));
            if (!request)
                return false;
            target = request->plItem.baseStartPos;
        }
    }
    m_context.status.jumpedBack = true;
    m_context.request().seekTo(target, std::move(request));
    return true;
}

// Example: a programme from 600 with a duration of 1800 ends at 2400. From 2350, a jump of 180
// aims at 2530, which needs another programme. If that one ends at 2535, the target is drawn back
// to 2525.
bool Seeker::moveForwardTo(double target)
{
    const auto endOf = [](const PlayRequestVO &r) {
        return r.plItem.baseStartPos + r.plItem.duration;
    };

    // Null while the target lies in the programme that plays.
    std::shared_ptr<PlayRequestVO> request;
    if (target >= endOf(*m_context.request())) {
        request = m_loader.getPlayReqByOffset(wholeSecond(target));
        if (request) {
            target = std::min<double>(target, endOf(*request) - kEndMargin);
        } else {
            // With no programme at the target, the position stays where it is and the programme is
            // looked up for it, so the jump ends in a reload on the spot.
            target = m_context.status.currentStreamTime;
            request = m_loader.getPlayReqByOffset(wholeSecond(target));
        }
        if (!request)
            return false;
    }
    // Should the reload be passed over, the running stream must still read right in the programme.
    m_context.request().seekTo(target, std::move(request));
    return true;
}

void Seeker::onTrackMouseDown(double fraction)
{
    // onScrubberEnd makes the same test, but a click during a seek must not reset fast play or
    // mark the request either.
    if (m_seeking || !m_context.request())
        return;
    m_context.status.fastPlay.reset();
    m_context.request().markClick(MISCPARS_CLICKTYPE_TRACKBAR);
    // From here on a click is a drag of no length.
    onScrubberEnd(fraction);
}

void Seeker::onScrubberEnd(double fraction)
{
    CurrentRequest &request = m_context.request();
    if (m_seeking || !request)
        return;
    // Set before the load: were seekSettled to arrive from within it, setting the flag afterwards
    // would leave the scrub bar blocked.
    m_seeking = true;
    // moveStart counts from the beginning of the programme: a fraction of 0.25 in 3600 seconds
    // gives 900.
    request.moveStart(request->plItem.duration * fraction);
    m_loader.onCustomLoadMedia();
}

void Seeker::onSeekSettled()
{
    m_seeking = false;
    if (ScrubBar *scrubBar = m_view.bar().scrubBar())
        scrubBar->clearSeekTarget();
}

// Moves within the running stream, without a new request or load. Only a stream that reports a DVR
// window is affected: a position below 4 seconds is sent on to 16.
void Seeker::onCurrentTimeChange(double seconds)
{
    const PlaybackStatus &status = m_context.status;
    const MediaElement *media = m_context.player.media();
    if (!media || !(status.buffering() || status.playing() || status.paused()))
        return;
    VideoStream *stream = media->netStream();
    if (stream && stream->dvrWindowDuration() && seconds < DEFAULT_FRAGMENT_SIZE)
        stream->seek(DEFAULT_SEGMENT_SIZE);
}

void Seeker::playFaster()
{
    if (m_context.status.fastPlay.playFaster())
        reloadHere();
}

void Seeker::playSlower()
{
    if (m_context.status.fastPlay.playSlower())
        reloadHere();
}

void Seeker::reloadHere()
{
    if (m_context.request())
        m_loader.onPlaybackRestart();
}

void Seeker::setRewind(int index)
{
    m_rewindNdx = steppedIndex(m_rewindNdx, index, REWIND_NDX_MAX);
    m_view.bar().showControlBar();
}

void Seeker::setFForward(int index)
{
    m_fforwardNdx = steppedIndex(m_fforwardNdx, index, FFORWARD_NDX_MAX);
    m_view.bar().showControlBar();
}

void Seeker::onFastForwardStart()
{
    m_context.screens.startPlayerActionFFRW();
    m_view.bar().showControlBar(true, true);
}

void Seeker::onFastForwardRep()
{
    // Brings the player's time up to date at each repeat of the held key, before the winding
    // offset is shown.
    m_context.player.updateCurrentTime();
    if (m_view.bar().scrubBar()) {
        m_context.screens.showPlayerActionFFRW(m_view.largePicture(AssetIDs::FORWARD_4_OVER),
                                               m_view.largePicture(AssetIDs::REWIND_4_OVER),
                                               FastForwardHelper::getHelper().getOffset());
    }
}

void Seeker::onFastForwardComp()
{
    m_context.core.videoOverlays.hidePlayerAction();
    reloadHere();
    // Where no load follows, none would end the winding.
    if (!m_context.request() || m_context.player.media())
        FastForwardHelper::getHelper().reset();
    // Counterpart of the showControlBar(true, true) with which the winding began.
    m_view.bar().showControlBar(false, true);
}

} // namespace orvelin
