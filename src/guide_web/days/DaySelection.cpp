/*
 * Keeps the date, the navigator and the loaded guide day in step. A request passes through
 * expectDay(), which moves the date and locks the navigator; the answer arrives through either of
 * two ControlEPG signals in onDayDelivered(), which takes on the day the service gave and unlocks
 * it. Steps in the navigator join the same path after a pause. A timer unlocks the navigator if no
 * answer comes.
 */
#include "guide_web/days/DaySelection.h"

#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"
#include "guide_web/PanelContext.h"
#include "guide_web/days/EpgDayNavigator.h"

#include <utility>

namespace orvelin {

DaySelection::DaySelection(PanelContext &panel, EpgDayNavigator &navigator)
    : m_panel(panel)
    , m_navigator(navigator)
{
    // The date follows each step at once, while the request waits for the pause to run out.
    connect(&navigator, &EpgDayNavigator::onNavDateChange, this, [this] {
        setDate(m_navigator.selectedDate());
        m_stepPause.start();
    });
    connect(&panel.data, &ControlEPG::epgPreparedEvent, this, &DaySelection::onDayDelivered);
    connect(&panel.data, &ControlEPG::epgLatestAvailableEvent, this, &DaySelection::onDayDelivered);
}

void DaySelection::start()
{
    const PlayerSettingsVO &settings = m_panel.guide.playerSettings;
    // A unique connection lets start() run again without handling each change of date twice.
    connect(&settings, &PlayerSettingsVO::serverDateChangeEvent, this,
            &DaySelection::onServerDateChange, Qt::UniqueConnection);
    buildRange(settings.serverTime().date());
}

void DaySelection::loadSelectedDay(TabChange tabChange)
{
    loadDay(m_navigator.selectedDate(), tabChange);
}

void DaySelection::loadDay(QDate day, TabChange tabChange, ControlEPG::DayHandler then)
{
    expectDay(day, tabChange);
    m_panel.data.getEPGData(m_channelID, GlobalFuncs::dateToInt(day), std::move(then));
}

void DaySelection::expectDay(QDate day, TabChange tabChange)
{
    // A step still waiting would otherwise load its own day over this one.
    m_stepPause.stop();
    m_navigator.setSelectedDate(day);
    setDate(day);
    emit dayChosen(tabChange);
    emit preparingStarted();

    m_loading = true;
    m_navigator.setEnabled(false);
    m_loadingLimit.start();
    if (!std::exchange(m_firstLoad, false))
        emit fetchStarted();
}

void DaySelection::endLoading()
{
    m_loading = false;
    m_navigator.setEnabled(true);
    m_loadingLimit.stop();
    emit fetchEnded();
}

void DaySelection::returnToLastDay()
{
    endLoading();
    // If no day has been shown yet, this date is invalid and the navigator keeps its selection.
    m_navigator.setSelectedDate(m_lastShownDate);
    // Nothing is loaded here: with the service away, one fault would lead to the next.
    buildRange(m_navigator.selectedDate());
}

void DaySelection::buildRange(QDate selected)
{
    const PlayerSettingsVO &settings = m_panel.guide.playerSettings;
    const QDateTime now = settings.serverTime();
    const DayRange range = DayRange::ofArchive(now, settings.daysForEPG);
    // A selection that has dropped out of the range becomes today.
    m_navigator.initSelector_(range, now, range.contains(selected) ? selected : now.date());
    emit rangeChanged();
    setDate(m_navigator.selectedDate());
}

void DaySelection::onServerDateChange()
{
    // Read before the rebuild, which may replace it. With seven archive days and a server time
    // just after midnight on the 20th, the range starts just after midnight on the 13th, so a
    // selection of the 12th or the 13th leads to today being loaded.
    const QDate selected = m_navigator.selectedDate();
    buildRange(selected);
    // The range begins at the present time of day, so its first day has partly left the archive.
    if (selected.startOfDay() < m_navigator.range().start && m_channelID > 0)
        loadDay(m_panel.guide.playerSettings.serverTime().date(), TabChange::Keep);
}

void DaySelection::onDayDelivered(const GuideDay &day)
{
    const QDate answered = GlobalFuncs::intToDate(day.dateInt).date();
    // Worked out before setDate() overwrites m_date. Asked for the 12th and answered with the 11th
    // during a load, this is true; with an invalid date, any valid answer makes it true.
    const bool adopted =
        answered.isValid() && answered != m_date && (m_loading || !m_date.isValid());

    m_stepPause.stop();
    m_navigator.setSelectedDate(answered);
    setDate(answered.isValid() ? answered : m_navigator.selectedDate());
    m_lastShownDate = m_date;
    // The navigator is still locked while listeners take in the day; endLoading() comes after.
    emit dayArrived(day);
    endLoading();
    emit prepared(adopted);
}

void DaySelection::setDate(QDate date)
{
    m_date = date;
    emit dateChanged(date);
}

} // namespace orvelin
