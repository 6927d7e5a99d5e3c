/*
 * Turns a chosen row, or a wish for what is on air, into a play through GuidePlayback. Rows that
 * come from outside the shown day are first checked for an active channel. When GuidePlayback
 * reports that it needs another channel or day, its signals come back here and move DaySelection,
 * so the panel follows the playback.
 */
#include "guide_web/PanelPlayback.h"

#include "channels/ControlChannels.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"
#include "guide/GuideTexts.h"
#include "guide/History.h"
#include "guide_web/PanelContext.h"
#include "guide_web/days/DaySelection.h"
#include "player/PlaybackState.h"

namespace orvelin {

namespace {

using namespace GlobalConsts;
using TabChange = DaySelection::TabChange;

void showNotSubscribed(int style = AlertDialog::STYLE_WARNING)
{
    AlertDialog::show(style, qtTrId("channels.notSubscribed"), qtTrId("alert.header.attention"));
}

} // namespace

PanelPlayback::PanelPlayback(PanelContext &panel, DaySelection &days)
    : m_panel(panel)
    , m_days(days)
    , m_playback(panel.guide, panel.data)
{
    connect(&m_playback, &GuidePlayback::playItem, this, &PanelPlayback::playItem);
    connect(&m_playback, &GuidePlayback::channelNeeded, this, &PanelPlayback::returnToShownChannel);
    // expectDay() only prepares the panel and sends no request itself. The channel is set first,
    // so listeners to the day's signals already find the new one.
    connect(&m_playback, &GuidePlayback::dayNeeded, this, [this](int channelID, int dateInt) {
        selectChannel(channelID);
        m_days.expectDay(GlobalFuncs::intToDate(dateInt).date(), TabChange::ShowGuide);
    });
    connect(&m_playback, &GuidePlayback::partnerRefused, this, [] { showNotSubscribed(); });
    connect(&panel.data, &ControlEPG::bookmarkLinkItemPrepared, this,
            &PanelPlayback::playAfterLoad);
    connect(&panel.data, &ControlEPG::bookmarkLinkDoesNotExist, this,
            [] { AlertDialog::showError(qtTrId("epg.linkDoesNotExits")); });
}

void PanelPlayback::playGuideRow(const GuideRow &row)
{
    if (row.hasStarted(m_panel.guide.playerSettings.serverTime())) {
        m_clickType = MISCPARS_CLICKTYPE_ITEM;
        m_playback.play(row);
        return;
    }
    // The connection is to the dialog just shown, so noticeClosed() follows this notice and no
    // other.
    connect(AlertDialog::showInfo(GuideTexts::notYetBroadcasted(m_panel.guide.core.agent)),
            &AlertDialog::closed, this, &PanelPlayback::noticeClosed);
}

void PanelPlayback::playListedRow(const GuideRow &row, quint32 clickType)
{
    // Raised before the channel check, so it goes out for a refused row too.
    emit rowChosenElsewhere();
    m_clickType = clickType;
    playAfterLoad(row);
}

void PanelPlayback::playNowOnRow(const GuideRow &row)
{
    emit rowChosenElsewhere();
    if (!m_panel.guide.channels.isChannelActive(row.channelID)) {
        showNotSubscribed(AlertDialog::STYLE_INFO);
        return;
    }
    // A row without a valid start falls back to the server's present day.
    const QDate day =
        (row.start.isValid() ? row.start : m_panel.guide.playerSettings.serverTime()).date();
    // Must come before loadDay(), which sends the channel held by DaySelection.
    selectChannel(row.channelID, true);
    m_days.loadDay(day, TabChange::Keep, [this](const GuideDay &) { playOnAir(0); });
}

void PanelPlayback::playLastAvailableItem()
{
    playOnAir(m_playback.liveDelayMins());
}

void PanelPlayback::playLastUnfinishedItem()
{
    // The click type of the previous play stays in force here, as it does for bookmark links.
    if (const auto row = History::lastUnfinished(m_panel.guide.playerState.lastItems()))
        playAfterLoad(*row);
}

std::optional<ChannelQueries::Partners> PanelPlayback::flipPlayingItemChannel(double offset)
{
    return m_playback.flipPlayingItemChannel(offset);
}

void PanelPlayback::playAfterLoad(const GuideRow &row)
{
    if (m_panel.guide.channels.isChannelActive(row.channelID))
        m_playback.playAfterLoad(row);
    else
        showNotSubscribed();
}

void PanelPlayback::playOnAir(int deltaMins)
{
    m_clickType = MISCPARS_CLICKTYPE_CHANNEL;
    m_playback.playLastAvailableItem(m_days.channelID(), deltaMins);
    // If the play has set off the load of a day, the date is made invalid. DaySelection then
    // reports whatever valid day arrives as adopted.
    if (m_panel.data.isLoadingDay())
        m_days.expectLatestDay();
}

void PanelPlayback::selectChannel(int channelID, bool nowOn)
{
    m_days.setChannelID(channelID);
    emit channelSelectRequest(channelID, nowOn);
}

// The grid keeps its rows while another channel loads, and after that load has failed.
void PanelPlayback::returnToShownChannel(int channelID)
{
    if (channelID == m_days.channelID())
        return;
    selectChannel(channelID);
    // The day is taken from the guide data still held, since the date in DaySelection moves on
    // before an answer has come.
    m_days.loadDay(GlobalFuncs::intToDate(m_panel.data.currentEPG().dateInt).date(),
                   TabChange::Keep);
}

} // namespace orvelin
