/*
 * Shows a channel's day in the grid and keeps a time of day, so that another day or channel opens
 * near the same hour. showDay fills the grid, then goes to the playing programme if
 * positionOnArrival asked for it, or else to the remembered time. Up and Down are withheld from
 * the grid and leave as stepRequested; the selection moves when stepSelection is called. Choosing
 * a row or its search icon likewise ends in a signal.
 */
#include "guide_web/tabs/GuideTab.h"

#include "controls/FormKeys.h"
#include "core/funcs/Dates.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/days/DateBar.h"
#include "guide_web/grid/CellRenderers.h"
#include "guide_web/grid/InfoGrid.h"
#include "guide_web/tabs/InfoBar.h"
#include "platform/base/Texts.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

#include <utility>

namespace orvelin {

namespace {

// Counted from 0, so it must follow the order of the addColumn calls in the constructor.
constexpr int kSearchColumn = 3;

bool isStep(Key key)
{
    return key == Key::Up || key == Key::Down;
}

} // namespace

GuideTab::GuideTab(PanelContext &panel)
    : PanelTab(panel)
    , m_infoBar(new InfoBar(panel))
    , m_dateBar(new DateBar(panel))
{
    addBar(m_infoBar);
    addBar(m_dateBar);

    InfoGrid *grdEPG = &grid();
    Style::setName(grdEPG, "grdEPG");
    grdEPG->marksRanks = true;
    grdEPG->addColumn(new PlayImageRenderer(panel, grdEPG));
    grdEPG->addColumn(new EpgTimeTextRenderer(panel, grdEPG));
    grdEPG->addColumn(new EpgTitleTextRenderer(panel, grdEPG));
    grdEPG->addColumn(new SearchIconRenderer(panel, grdEPG));
    Texts::follow(this, [grdEPG] { grdEPG->setEmptyMessage(qtTrId("epg.noProgrammes")); });

    connect(grdEPG, &InfoGrid::itemClick, this, [this](int row, int column) {
        if (column == kSearchColumn)
            emit searchRequested(GuideRow(grid().rows().at(row)));
        else
            chooseSelectedRow();
    });
    markPlayingItem();

    // The panel steps the selection itself, since it wraps round and remembers the time.
    grdEPG->onKeyDown = [](const KeyEvent &event) { return isStep(event.key()); };
    onKeyDown(grdEPG, GuideController::MENU_CONTEXT_EPG_MAIN,
              [this](KeyEvent &event) { onGridKeyDown(event); });
    onKeyUp(grdEPG, [this](KeyEvent &event) {
        if (isHidden())
            emit strayKey(event);
    });
}

void GuideTab::applyMetrics(const PanelMetrics &metrics)
{
    PanelTab::applyMetrics(metrics);
    m_infoBar->applyMetrics(metrics);
    m_dateBar->applyMetrics(metrics);
    grid().setColumnWidths(
        {metrics.iconColumn, metrics.timeColumn, InfoGrid::ColumnWidth::percent(100), kToolColumn});
}

void GuideTab::showDay(const GuideDay &day)
{
    grid().setRows(day.rows);
    // Reading the flag clears it, so a request holds for one day only, even if that day lacks the
    // playing programme.
    if (std::exchange(m_repositionEpgItem, false))
        positionEpgItem();
    else
        selectRememberedTime();
}

void GuideTab::positionEpgItem()
{
    ControlEPG &data = panel().data;
    const PlayingItemVO &item = data.playingItem();
    const GuideDay &day = data.currentEPG();
    // The index is found in the current day's rows but used on the grid's, so the grid must be
    // showing that same day.
    const int index = day.indexOfItem(item.itemID);
    if (index < 0 || day.channelID != item.channelID || day.dateInt != item.dateInt)
        return;

    data.setPlayingEncoderTask(day.rows.at(index).encoderTaskID);
    m_lastSelectedDayTimeSeconds = timeOfDay(index);
    // The row is brought into view but not selected. Its time is remembered, so the next step
    // starts from there.
    grid().setSelectedIndex(-1);
    grid().revealRow(index);
}

void GuideTab::stepSelection(bool up)
{
    // Without a remembered time this selects nothing, and the index stays at -1.
    if (grid().selectedIndex() < 0)
        selectRememberedTime();
    const int count = int(grid().rows().size());
    if (count < 2)
        return;

    const int from = grid().selectedIndex();
    // With 10 rows, Up from 0 gives 10 - 1 = 9 and Down from 9 gives 10 % 10 = 0. From -1, Up goes
    // to 9 and Down to 0.
    const int index = up ? (from > 0 ? from : count) - 1 : (from + 1) % count;
    m_lastSelectedDayTimeSeconds = timeOfDay(index);
    grid().setSelectedIndex(index);
    grid().scrollToRow(index);
    takeFocus();
}

void GuideTab::chooseSelectedRow()
{
    if (const auto row = grid().selectedRow())
        emit rowChosen(*row);
}

bool GuideTab::passesOn(const KeyEvent &event) const
{
    const Key key = event.key();
    return isVisible() && event.target() == &grid()
           && (key == Key::Left || key == Key::Right || key == Key::PageUp || key == Key::PageDown);
}

void GuideTab::onGridKeyDown(KeyEvent &event)
{
    // Tested first, so that a key arriving while another tab is in front is handed on instead of
    // asking for a step here.
    if (isHidden())
        emit strayKey(event);
    else if (isStep(event.key()))
        emit stepRequested(event.key() == Key::Up);
    else if (FormKeys::isCloseKey(event.key()) || event.key() == Key::M)
        event.preventDefault();
}

int GuideTab::timeOfDay(int index) const
{
    // The list must not be empty, as the first row's time is the base for the others.
    const QList<GuideRow> &rows = grid().rows();
    return GlobalFuncs::dateTimeStringToDayTimeSeconds_(rows.first().timeStr,
                                                        rows.at(index).timeStr);
}

void GuideTab::selectRememberedTime()
{
    const int last = int(grid().rows().size()) - 1;
    if (last < 0 || m_lastSelectedDayTimeSeconds == 0)
        return;
    int index = 0;
    // Finds the first row at or after the remembered time, provided the times ascend. With rows at
    // 3600, 7200 and 10800 seconds, 7000 selects the second; 20000 stops at the last, because
    // index never passes it.
    while (index < last && timeOfDay(index) < m_lastSelectedDayTimeSeconds)
        ++index;
    grid().setSelectedIndex(index);
    grid().revealRow(index);
}

} // namespace orvelin
