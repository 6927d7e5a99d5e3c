#include "player/Timeline.h"

#include "platform/media/ScrubBar.h"
#include "player/ControlBarHost.h"
#include "player/FastForwardHelper.h"
#include "player/MediaLoader.h"
#include "player/PlaybackContext.h"
#include "stream/QivStreamNetStream.h"

namespace orvelin {

namespace {

// Seconds.
constexpr int kLengthening = 300;
/// A stream may begin this much before the second that was asked for.
constexpr double kEarlyStartTolerance = 3;
constexpr qint64 kMaxLiveLag = 60;

} // namespace

Timeline::Timeline(PlaybackContext &context, MediaLoader &loader, const ControlBarHost &bar)
    : m_context(context)
    , m_loader(loader)
    , m_bar(bar)
{
    context.player.setPositionHook([this](double time) { return onGetCurrentTime(time); });
}

Timeline::~Timeline()
{
    m_context.player.setPositionHook({});
}

double Timeline::onGetCurrentTime(double streamTime)
{
    FastForwardHelper &winding = FastForwardHelper::getHelper();
    PlaybackStatus &status = m_context.status;
    double position = streamTime + winding.getOffset();
    const std::shared_ptr<const PlayRequestVO> request = m_context.request().hold();
    if (!(streamTime > 0) || !request) {
        status.currentStreamTime = position;
        return position;
    }

    const bool restartedClock = m_context.settings().offsetTimeStamps;
    const int start = request->plItem.baseStartPos;
    if (restartedClock)
        position += request->clockZero();
    if (position < 0) {
        winding.adjustOffset(-position);
        position = 0;
    }

    // Before the guide is asked, since the controller reads it to show where playback stands.
    status.currentStreamTime = position;
    if (position >= start && position >= request->nextItemStartPos)
        moveForward(position, streamTime);
    else if (position + kEarlyStartTolerance < start && restartedClock)
        moveBack(position);

    m_context.lastItems.trackItem(*m_context.request(), position, m_context.audioLanguage(),
                                  status.mediaScaleModeNdx);
    const double inProgramme = position - m_context.request()->plItem.baseStartPos;
    showStreamDelay(inProgramme);
    showLiveMark(inProgramme);
    return inProgramme;
}

void Timeline::moveForward(double position, double streamTime)
{
    const std::shared_ptr<const PlayRequestVO> current = m_context.request().hold();
    std::shared_ptr<const PlayRequestVO> passed = current;
    std::shared_ptr<PlayRequestVO> next = m_loader.getPlayReqByOffset(current->nextItemStartPos);
    while (next && position >= next->nextItemStartPos
           && next->nextItemStartPos > passed->nextItemStartPos) {
        passed = next;
        next = m_loader.getPlayReqByOffset(passed->nextItemStartPos);
    }
    if (!next)
        return;

    // Where the guide knows of no successor yet, it answers with its last programme again.
    if (next->isSameProgramme(*current)) {
        m_context.request().putOffEnd(kLengthening);
        return;
    }
    if (next->isSameProgramme(*passed))
        next->nextItemStartPos += kLengthening;

    const bool plainRunOn =
        passed == current && current->itemStartTimeOffset < current->itemDuration;
    if (!plainRunOn && m_context.settings().offsetTimeStamps)
        next->itemStartTimeOffset = position - next->itemStartPos;
    enter(next);
    // Winding rests at the border, so that it is easy to stop at a programme's start.
    if (m_context.settings().offsetTimeStamps)
        FastForwardHelper::getHelper().setOffset(
            -(streamTime + next->trackBarItemStartTimeOffset_));
}

void Timeline::moveBack(double position)
{
    const std::shared_ptr<PlayRequestVO> next = m_loader.getPlayReqByOffset(int(position));
    if (!next || next->isSameProgramme(*m_context.request()))
        return;
    next->itemStartTimeOffset = position - next->itemStartPos;
    enter(next);
}

void Timeline::enter(std::shared_ptr<PlayRequestVO> next)
{
    const bool forward = next->itemStartPos > m_context.request()->itemStartPos;
    m_context.request().passInto(std::move(next));

    m_context.player.setSpecDuration(m_context.request()->plItem.duration);
    if (forward)
        m_context.reportItemChange();
}

void Timeline::showStreamDelay(double inProgramme) const
{
    int buffered = -1;
    QString server;
    if (const QivStreamNetStream *stream = m_context.ownStream();
        stream && stream->getSourceSeqsLeft) {
        buffered = stream->bufferedSeconds();
        if (stream->addrInUseNdx >= 0)
            server = stream->serverShortLabel + QString::number(stream->addrInUseNdx);
    }
    m_context.guide.showStreamDelay(inProgramme, buffered, server);
}

void Timeline::showLiveMark(double inProgramme) const
{
    ScrubBar *scrubBar = m_bar.scrubBar();
    const PlayingItemVO *item = m_context.guide.playingItem();
    if (!scrubBar || !item || !item->startTime.isValid())
        return;
    const double onAir = double(item->startTime.msecsTo(m_context.settings().serverTime())) / 1000;
    scrubBar->faceToLive(qint64(onAir - inProgramme) <= kMaxLiveLag);
}

} // namespace orvelin
