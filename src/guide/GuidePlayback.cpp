/*
 * Leads each kind of choice to playBookmark(), which fills the playing item in ControlEPG and then
 * signals that it is ready. Where a day is needed, the rest of the work is handed to getEPGData()
 * as a callback, which runs at once for a cached day and otherwise when the answer comes, unless
 * another day has been asked for meanwhile. The search for a channel's latest programme first
 * walks back through cached days and then fetches a limited number of missing ones.
 */
#include "guide/GuidePlayback.h"

#include "channels/ControlChannels.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"
#include "player/PlaybackCommands.h"

namespace orvelin {

namespace {

/// The partner starts a little earlier, so that nothing is missed.
constexpr double kFlipOverlapSeconds = 3;
/// Around midnight the programme on air belongs to the reference's day or to the one before.
constexpr int kEarlierDaysToFetch = 2;

QDate dateOf(const GuideDay &day)
{
    return GlobalFuncs::intToDate(day.dateInt).date();
}

} // namespace

GuidePlayback::GuidePlayback(const GuideContext &context, ControlEPG &data)
    : m_context(context)
    , m_data(data)
{}

void GuidePlayback::play(const GuideRow &row, bool live)
{
    // The row may lie in a list that one of these calls refills.
    const GuideRow chosen = row;
    m_context.playerCommands.stopPlayback(false);
    // This must precede playBookmark(), because setPlayingItem() takes the number of languages
    // from the selected channel.
    emit channelNeeded(chosen.channelID);
    playBookmark(chosen, live);
}

void GuidePlayback::playBookmark(const GuideRow &row, bool live)
{
    PlaybackCommands &playback = m_context.playerCommands;
    // Copied now because it is used after playItem(), whose handlers may change the list that
    // holds the row.
    const int scaleNdx = row.scaleNdx;
    m_data.setPlayingItem(row, live);
    playback.setSdMode(m_data.playingItem().sdMode, false);
    if (row.audLangNdx != 0)
        playback.setAudioLang(row.audLangNdx, false);
    emit playItem();
    // Only now, since a request restores the mode that the channel last had.
    if (scaleNdx != 0)
        playback.setScaleMode(scaleNdx);
}

void GuidePlayback::playAfterLoad(const GuideRow &row)
{
    const GuideRow chosen = row;
    // The signal comes first, since for a cached day the callback below runs before getEPGData()
    // returns.
    emit dayNeeded(chosen.channelID, chosen.dateInt);
    m_data.getEPGData(chosen.channelID, chosen.dateInt, [this, chosen](const GuideDay &day) {
        // The service may answer with another day than was asked for, so the row is looked up
        // before it plays.
        if (day.holds(chosen))
            play(chosen);
    });
}

int GuidePlayback::liveDelayMins() const
{
    const PlayerSettingsVO &settings = m_context.playerSettings;
    return settings.liveByLocation_ && settings.epgTimeDeltaOn_ ? settings.epgTimeDeltaMins : 0;
}

QDateTime GuidePlayback::reference(int deltaMins) const
{
    // Minutes of -180 give the time three hours ago; zero or positive minutes give the present.
    return m_context.playerSettings.serverTime().addSecs(60LL * std::min(deltaMins, 0));
}

void GuidePlayback::playLastAvailableItem(int channelID, int deltaMins)
{
    if (walkCachedDays(channelID, deltaMins, reference(deltaMins).date()).played)
        return;

    m_data.getEPGData(channelID, ControlEPG::kLatestDay, [=, this](const GuideDay &latest) {
        if (latest.rows.isEmpty() || !dateOf(latest).isValid())
            return;
        if (m_data.policy().fillsDaysAfterLatest) {
            const QDate today = m_context.playerSettings.serverTime().date();
            const QDate oldest = today.addDays(-m_context.playerSettings.daysForEPG);
            // With the latest day on the 10th and today the 14th, this covers the 10th to the
            // 13th. The 10th keeps its rows if it is cached, and today is not marked.
            for (QDate day = std::max(dateOf(latest), oldest); day < today; day = day.addDays(1))
                m_data.assumeEmpty(channelID, GlobalFuncs::dateToInt(day));
        }
        walkOn(channelID, deltaMins, dateOf(latest), kEarlierDaysToFetch);
    });
}

void GuidePlayback::walkOn(int channelID, int deltaMins, QDate from, int fetchesLeft)
{
    // Days after the reference are skipped, as nothing in them can have begun by then.
    const Walk walk =
        walkCachedDays(channelID, deltaMins, std::min(from, reference(deltaMins).date()));
    if (!walk.missing.isValid() || fetchesLeft == 0)
        return;
    m_data.getEPGData(channelID, GlobalFuncs::dateToInt(walk.missing),
                      [=, this](const GuideDay &day) {
                          // Each answer with rows restarts the walk at the day that was missing,
                          // with one fetch fewer, so the recursion ends. An empty answer ends it
                          // at once.
                          if (!day.rows.isEmpty())
                              walkOn(channelID, deltaMins, walk.missing, fetchesLeft - 1);
                      });
}

GuidePlayback::Walk GuidePlayback::walkCachedDays(int channelID, int deltaMins, QDate from)
{
    const QDateTime now = reference(deltaMins);
    // The day on air counts even where the service offers no archive.
    const int days =
        std::max(1, m_context.playerSettings.daysForEPG + m_data.policy().extraDaysToWalk);
    for (int back = 0; back < days; ++back) {
        const QDate date = from.addDays(-back);
        const int dateInt = GlobalFuncs::dateToInt(date);
        if (!m_data.isEPGDataAlreadyLoaded(channelID, dateInt))
            return {.missing = date};

        m_data.getEPGData(channelID, dateInt);
        // A cached day is normally delivered before getEPGData() returns. If it is being fetched
        // again, as the policy may ask for empty days, currentEPG() is still a different day and
        // must not be used here.
        if (m_data.isLoadingDay())
            continue;
        if (const auto onAir = m_data.currentEPG().latestAt(now, deltaMins < 0)) {
            play(onAir->row, onAir->live);
            return {.played = true};
        }
    }
    // Neither played nor missing: every day in range was cached without a match, and walkOn()
    // stops on the invalid date.
    return {};
}

std::optional<ChannelQueries::Partners> GuidePlayback::flipPlayingItemChannel(double offset)
{
    const PlayingItemVO item = m_data.playingItem();
    const ChannelButton channel = m_context.channels.getChannelButton(item.channelID);
    const int partner = channel.upChannelID > 0 ? channel.upChannelID : channel.dnChannelID;
    if (item.itemID == -1 || partner == 0)
        return std::nullopt;
    if (!m_context.channels.isChannelActive(partner)) {
        emit partnerRefused();
        return std::nullopt;
    }

    emit dayNeeded(partner, item.dateInt);
    m_data.getEPGData(partner, item.dateInt, [=, this](const GuideDay &day) {
        const GuideRow *twin = day.getItemFromEpgByStartTime(item.startTimeStr);
        if (!twin)
            return;
        GuideRow row = *twin;
        // An offset of 100 resumes at 97; an offset of 2 resumes at 0.
        row.bmOffset = std::max(0.0, offset - kFlipOverlapSeconds);
        row.skipContinueCheck = true;
        play(row);
    });
    // Taken from the copy made above, so these are the former channel's partners even if a cached
    // day has already started the new item.
    return ChannelQueries::Partners{channel.upChannelID, channel.dnChannelID};
}

} // namespace orvelin
