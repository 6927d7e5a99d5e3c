/*
 * Asks the guide data for the current programmes and turns the answer into grid rows, which a
 * click or Enter plays. The answer comes as an event: entering the tab sends the request and
 * focuses the grid, and onAnswer() later fills it and selects the playing programme. Typing in the
 * filter rebuilds the rows from data already held, without a new request. Up and Down carry the
 * focus between grid and filter, and the key handlers of both share m_prevGrdNowIndex.
 */
#include "guide_web/tabs/NowOnTab.h"

#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "core/CoreContext.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/PanelPlayback.h"
#include "guide_web/grid/CellRenderers.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"

#include <QHBoxLayout>

namespace orvelin {

namespace {

constexpr int kLogoColumnWidth = 30;

GuideRow toGuideRow(const NowOnRow &programme)
{
    GuideRow row;
    // indexOfItem() is later given the playing item's itemID, so the row has to carry the epgID
    // under that name.
    row.itemID = programme.epgID;
    row.channelID = programme.channelID;
    row.start = programme.start;
    row.title = programme.title;
    return row;
}

} // namespace

NowOnTab::NowOnTab(PanelContext &panel, PanelPlayback &playback)
    : PanelTab(panel)
    , m_playback(playback)
    , m_btnNowRefresh(new RefreshButton)
    , m_tiNowFilter(new TextInput)
    , m_btnNowVKKeyboard(new VirtualKeyboardButton)
{
    QHBoxLayout *tools = addToolBar();
    m_hboxNowFilter = tools->parentWidget();
    tools->addWidget(m_btnNowRefresh);
    tools->addWidget(m_tiNowFilter, 1);
    tools->addWidget(m_btnNowVKKeyboard);
    Texts::follow(this, [this] {
        m_btnNowRefresh->setToolTip(qtTrId("epg.refresh.toolTip"));
        m_tiNowFilter->setPlaceholderText(qtTrId("epg.filter.toolTip"));
    });

    addLogoColumn();
    grid().addColumn(new EpgTimeTextRenderer(panel, &grid()));
    grid().addColumn(new EpgTitleTextRenderer(panel, &grid()));

    // Column 0 holds the logo, and a click there does not play.
    connect(&grid(), &InfoGrid::itemClick, this, [this](int, int column) {
        if (column > 0)
            playSelected();
    });
    connect(m_btnNowRefresh, &Button::clicked, &panel.data, &ControlEPG::getNowOnInfo);
    connect(m_btnNowVKKeyboard, &Button::clicked, this, &NowOnTab::openFilterKeyboard);
    // Comes before the connection to showRows(): Qt runs slots in order of connection, so a lone
    // backslash has left the field before its text is used as a filter.
    handleNextTabKey(m_tiNowFilter);
    connect(m_tiNowFilter, &TextInput::change, this, &NowOnTab::showRows);
    connect(&panel.data, &ControlEPG::nowOnPreparedEvent, this, &NowOnTab::onAnswer);
    markPlayingItem();

    grid().onKeyDown = [this](const KeyEvent &event) {
        return event.key() == Key::Down && m_prevGrdNowIndex < 0;
    };
    onKeyDown(&grid(), GuideController::MENU_CONTEXT_EPG_LVI);
    handleGridKeys([this] { playSelected(); });
    onKeyUp(&grid(), [this](KeyEvent &event) { onGridKeyUp(event); });
    onKeyDown(m_tiNowFilter, GuideController::MENU_CONTEXT_EPG_SEARCH_TI,
              [this](KeyEvent &event) { onFilterKeyDown(event); });
    onKeyUp(m_tiNowFilter, [this](KeyEvent &event) { onFilterKeyUp(event); });
    handleButtonKeys(m_btnNowRefresh);
    handleButtonKeys(m_btnNowVKKeyboard);
}

void NowOnTab::enter()
{
    panel().data.getNowOnInfo();
    takeFocus();
}

void NowOnTab::applyMetrics(const PanelMetrics &metrics)
{
    PanelTab::applyMetrics(metrics);
    m_hboxNowFilter->setFixedHeight(metrics.toolRowHeight);
    m_tiNowFilter->setFixedHeight(metrics.fieldHeight);
    grid().setColumnWidths(
        {kLogoColumnWidth, metrics.nowOnTimeColumn, InfoGrid::ColumnWidth::percent(100)});
}

void NowOnTab::onAnswer()
{
    // An old filter could keep the playing row out of the lookup below. showRows() is called
    // outright, so the rows are rebuilt even if the field was already empty.
    m_tiNowFilter->clear();
    showRows();
    takeFocus();

    const int playing = panel().data.playingItem().itemID;
    // An id of 0 or less means that nothing can be looked up, and the selection then stays as it
    // is.
    if (const int index = playing > 0 ? grid().indexOfItem(playing) : -1; index >= 0) {
        grid().setSelectedIndex(index);
        grid().scrollToRow(index, InfoGrid::PositionAtCenter);
        // Keeps the key handlers in step with the selection. Were -1 left here, the next Down
        // would go to the filter instead of on through the rows.
        m_prevGrdNowIndex = index;
    }
}

void NowOnTab::showRows()
{
    QList<GuideRow> rows;
    for (const NowOnRow &row :
         NowOnRow::matching(panel().data.currentNowOn(), m_tiNowFilter->text()))
        rows.append(toGuideRow(row));
    grid().setRows(rows);
    grid().setEmptyMessage(qtTrId("epg.nothingFound"));
}

void NowOnTab::playSelected()
{
    if (const auto row = grid().selectedRow())
        m_playback.playNowOnRow(*row);
}

void NowOnTab::openFilterKeyboard()
{
    openKeyboard(m_tiNowFilter, qtTrId("epg.filter.toolTip"));
}

void NowOnTab::leaveGrid()
{
    grid().setSelectedIndex(-1);
    focus(m_tiNowFilter);
}

void NowOnTab::onGridKeyUp(KeyEvent &event)
{
    const bool up = event.key() == Key::Up;
    if (!up && event.key() != Key::Down)
        return;
    // Up leaves the grid only if the key before it had already ended at the top. From row 1, Up
    // ends on row 0 with 1 remembered, and stays; the next Up finds 0 for both, and leaves. Down
    // leaves only while no row has been reached.
    if (up ? m_prevGrdNowIndex <= 0 && grid().selectedIndex() <= 0 : m_prevGrdNowIndex < 0)
        leaveGrid();
    // Read after leaveGrid(), whose -1 must be remembered too.
    m_prevGrdNowIndex = grid().selectedIndex();
}

void NowOnTab::onFilterKeyDown(KeyEvent &event)
{
    // Left and Right leave the field only from the ends of its text, so that they can still move
    // the caret within it. In an empty field either leaves at once.
    if (event.key() == Key::Enter && !panel().guide.core.host.isPage())
        openFilterKeyboard();
    else if (event.key() == Key::Left && m_tiNowFilter->isCaretAtStart())
        focus(m_btnNowRefresh);
    else if (event.key() == Key::Right && m_tiNowFilter->isCaretAtEnd())
        focus(m_btnNowVKKeyboard);
}

void NowOnTab::onFilterKeyUp(KeyEvent &event)
{
    if (event.key() != Key::Up && event.key() != Key::Down)
        return;
    event.consume();
    takeFocus();
    grid().setSelectedIndex(event.key() == Key::Down ? 0 : -1);
    if (event.key() == Key::Down) {
        grid().scrollToRow(0);
        m_prevGrdNowIndex = 0;
    }
}

void NowOnTab::handleButtonKeys(Button *button)
{
    Keys::onDown(button, this, [this, button](const KeyEvent &event) {
        if (!isVisible())
            return;
        // Enter repeats while it is held, but clicks only once.
        if (event.key() == Key::Enter && !event.isAutoRepeat())
            button->click();
        else if (event.key() == Key::Left)
            Focus::previous();
        else if (event.key() == Key::Right)
            Focus::next();
        else if (event.key() == Key::Down)
            takeFocus();
    });
    // These keys have done their work, and must not go on to play or step the guide.
    onKeyUp(button, [](KeyEvent &event) {
        if (event.key() == Key::Enter || event.key() == Key::Space || isArrow(event.key()))
            event.stopPropagation();
    });
}

} // namespace orvelin
