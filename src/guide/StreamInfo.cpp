/*
 * Formats the stream figures of a guide and remembers whether the stream is pinned to a server, as
 * the player last reported it.
 */
#include "guide/StreamInfo.h"

#include "core/PlayerSettingsVO.h"
#include "player/PlaybackCommands.h"
#include "player/PlayingItemVO.h"
#include "stream/QivStreamResource.h"

#include <cmath>

namespace orvelin {

namespace {

constexpr double kLongestShownDelay = 99;

} // namespace

StreamInfo::StreamInfo(const GuideContext &context)
    : m_context(context)
{}

QString StreamInfo::delayText(const PlayingItemVO &item, double position) const
{
    if (!item.startTime.isValid())
        return {};
    const qint64 sinceStart = item.startTime.msecsTo(m_context.playerSettings.serverTime());
    // 1810.7 seconds since the start and a position of 1800 leave 10.7, cut to 10. Results of 0 or
    // less, or above 99, show nothing.
    const double delay = std::trunc(double(sinceStart) / 1000 - position);
    return delay > 0 && delay <= kLongestShownDelay ? QString::number(int(delay)) : QString();
}

QString StreamInfo::sequencesText(int sequences, const QString &prefix)
{
    // 7 becomes "07" after the prefix; 120 keeps its three digits.
    return sequences < 0 ? QString() : prefix + QString::number(sequences).rightJustified(2, u'0');
}

QString StreamInfo::sourceFixedText() const
{
    return m_sourceServerFixed ? u"•"_s : QString();
}

void StreamInfo::onBufferSeqsClick()
{
    // Without an answer the former mark stays.
    if (const std::optional<bool> pinned = m_context.playerCommands.toggleSourceServerPin())
        m_sourceServerFixed = *pinned;
}

} // namespace orvelin
