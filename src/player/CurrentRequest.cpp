/*
 * Changes the playing request either in place, which everyone who holds it sees, or by putting
 * another object in its place. Offsets count from a programme's start; seekTo() and beganAt() take
 * seconds of the recording.
 */
#include "player/CurrentRequest.h"

namespace orvelin {

void CurrentRequest::replace(const PlayRequestVO &request)
{
    // A copy, so later changes to the caller's object have no effect here.
    m_request = std::make_shared<PlayRequestVO>(request);
}

void CurrentRequest::passInto(std::shared_ptr<PlayRequestVO> next)
{
    if (!m_request || !next)
        return;
    // If the clock reads zero at second 3600 and the next programme starts at 5400, the offset
    // becomes -1800.
    next->trackBarItemStartTimeOffset_ = m_request->clockZero() - next->plItem.baseStartPos;
    m_request = std::move(next);
}

void CurrentRequest::seekTo(double second, std::shared_ptr<PlayRequestVO> programme)
{
    if (!m_request)
        return;
    // Without another programme the request passes into itself, so both cases take one path.
    // Second 4000 in a programme that starts at 3600 then gives an offset of 400.
    passInto(programme ? std::move(programme) : m_request);
    m_request->itemStartTimeOffset = second - m_request->plItem.baseStartPos;
    m_request->requestLive = false;
}

void CurrentRequest::moveStart(double offset)
{
    if (m_request)
        m_request->itemStartTimeOffset = offset;
}

void CurrentRequest::markClick(quint32 clickType)
{
    if (m_request)
        m_request->setClickType_(clickType);
}

void CurrentRequest::markRunning()
{
    if (!m_request)
        return;
    m_request->setClickType_(GlobalConsts::MISCPARS_CLICKTYPE_RESET);
    m_request->requestLive = false;
}

void CurrentRequest::putOffEnd(int seconds)
{
    if (m_request)
        m_request->nextItemStartPos += seconds;
}

void CurrentRequest::setClockStart(double offset)
{
    if (m_request)
        m_request->trackBarItemStartTimeOffset_ = offset;
}

void CurrentRequest::beganAt(int second)
{
    if (!m_request)
        return;
    m_request->itemStartTimeOffset = double(second) - m_request->plItem.reqStartPos;
    m_request->trackBarItemStartTimeOffset_ = m_request->itemStartTimeOffset;
}

void CurrentRequest::stampLanguage(int audioLanguage)
{
    if (m_request)
        m_request->setLangNdx(audioLanguage);
}

void CurrentRequest::stampFlags(bool newerRuntime, bool jumpedBack, int fastPlayMode)
{
    if (m_request)
        m_request->setOtherFlags(newerRuntime, jumpedBack, fastPlayMode);
}

} // namespace orvelin
