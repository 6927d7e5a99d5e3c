/*
 * Sends the text of a field to the guide data as a search and lists the programmes found. The
 * button, the check box, the keys and the searches for a given programme all go through search(),
 * which empties the grid and locks the tool bar until an answer or a fault calls
 * setSearching(false). A programme's id can be stored before the request, for onAnswer() to select
 * it among the results. In a full screen that bars typing, the field shows a notice instead of the
 * user's text, and the methods that read the field must first ask showsFullScreenText().
 */
#include "guide_web/tabs/SearchTab.h"

#include "controls/CheckBox.h"
#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/widgets/Spinner.h"
#include "guide/GuideTexts.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/PanelPlayback.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

#include <utility>

namespace orvelin {

namespace {

/// As large as the search button, whose place it takes.
constexpr Spinner::Settings kSpinner{
    .size = 25, .numTicks = 20, .tickWidth = 2, .speed = 500ms, .autoPlay = false};

} // namespace

SearchTab::SearchTab(PanelContext &panel, PanelPlayback &playback)
    : PanelTab(panel)
    , m_playback(playback)
    , m_tiSearch(new TextInput)
    , m_btnSearchVKKeyboard(new VirtualKeyboardButton)
    , m_btnSearch(new SearchButton)
    , m_cxIncldDescr(new CheckBox)
    , m_btnSearchCurrent(new SearchCurrentButton)
    , m_spinnerSearch(new Spinner(kSpinner))
{
    QHBoxLayout *tools = addToolBar();
    m_hboxSearch = tools->parentWidget();
    tools->addWidget(m_tiSearch, 1);
    for (QWidget *tool :
         std::initializer_list<QWidget *>{m_btnSearchVKKeyboard, m_btnSearch, m_spinnerSearch,
                                          m_cxIncldDescr, m_btnSearchCurrent})
        tools->addWidget(tool);
    Style::setName(m_spinnerSearch, "epgSpinner");
    Style::setName(m_cxIncldDescr, "epgSearchOption");
    Texts::follow(this, [this] {
        m_tiSearch->setPlaceholderText(qtTrId("app.btnSearch"));
        m_tiSearch->setToolTip(qtTrId("epg.search.toolTip"));
        m_btnSearch->setToolTip(qtTrId("app.btnSearch"));
        m_cxIncldDescr->setText(qtTrId("epg.inDescriptions"));
        m_cxIncldDescr->setToolTip(qtTrId("combo.searchInDescriptions"));
        m_btnSearchCurrent->setToolTip(qtTrId("combo.searchCurrent.toolTip"));
    });
    addListingColumns();
    // The signal connected below tells only of later changes, so the button gets its first state
    // here.
    updateSearchCurrent();

    connect(&grid(), &InfoGrid::itemClick, this, &SearchTab::playSelected);
    connect(m_btnSearchVKKeyboard, &Button::clicked, this, &SearchTab::openSearchKeyboard);
    connect(m_btnSearch, &Button::clicked, this, &SearchTab::search);
    connect(m_cxIncldDescr, &CheckBox::change, this, &SearchTab::search);
    connect(m_btnSearchCurrent, &Button::clicked, this, &SearchTab::searchForCurrItem);
    connect(&panel.data, &ControlEPG::searchPreparedEvent, this, &SearchTab::onAnswer);
    connect(&panel.data, &ControlEPG::playingItemChanged, this, &SearchTab::updateSearchCurrent);
    // The signal serves other requests too, and their faults must not unlock the bar while a
    // search is still running.
    connect(&panel.data, &ControlEPG::dataFaultEvent, this, [this](ControlEPG::Request request) {
        if (request == ControlEPG::Request::Search)
            setSearching(false);
    });
    connect(&panel.guide.core.stage, &Stage::fullScreenChanged, this,
            &SearchTab::onFullScreenChanged);

    onKeyDown(m_tiSearch, GuideController::MENU_CONTEXT_EPG_SEARCH_TI);
    onKeyUp(m_tiSearch, [this](KeyEvent &event) { onFieldKeyUp(event); });
    handleNextTabKey(m_tiSearch);
    for (Button *button : std::initializer_list<Button *>{m_btnSearchVKKeyboard, m_btnSearch,
                                                          m_cxIncldDescr, m_btnSearchCurrent})
        onKeyUp(button, [this, button](KeyEvent &event) { onButtonKeyUp(button, event); });
    // Runs before the release is handled, so that onGridKeyUp() can tell a key that started on the
    // top row from one that has just arrived there.
    grid().onKeyDown = [this](const KeyEvent &) {
        m_prevGrdSearchIndex = grid().selectedIndex();
        return false;
    };
    onKeyDown(&grid(), GuideController::MENU_CONTEXT_EPG_SEARCH);
    onKeyUp(&grid(), [this](KeyEvent &event) { onGridKeyUp(event); });
}

void SearchTab::takeFocus()
{
    if (grid().rows().isEmpty())
        focus(m_tiSearch);
    else
        focus(&grid());
}

void SearchTab::applyMetrics(const PanelMetrics &metrics)
{
    PanelTab::applyMetrics(metrics);
    m_hboxSearch->setFixedHeight(metrics.toolRowHeight);
    m_tiSearch->setFixedHeight(metrics.fieldHeight);
    Style::set(m_tiSearch, "fontSize", metrics.fontSize);
    Style::set(m_tiSearch, "fontWeight", metrics.isBold() ? u"bold"_s : u"normal"_s);
    grid().setColumnWidths({kLogoColumn, metrics.dateColumn, InfoGrid::ColumnWidth::percent(100)});
}

void SearchTab::focusField()
{
    m_tiSearch->setCursorPosition(0);
    focus(m_tiSearch);
}

void SearchTab::searchFor(const GuideRow &row)
{
    searchForTitle(row.title, row.itemID);
    m_tiSearch->setCursorPosition(0);
}

void SearchTab::searchForCurrItem()
{
    const PlayingItemVO &item = panel().data.playingItem();
    // updateSearchCurrent() decides afresh about the button once the search has ended.
    m_btnSearchCurrent->setEnabled(false);
    searchForTitle(item.title, item.itemID);
}

void SearchTab::searchForTitle(const QString &title, int itemID)
{
    m_tiSearch->setText(GuideTexts::searchTextFor(title));
    // Stored before the request goes out, because onAnswer() takes it from here.
    m_searchByItemID = itemID;
    search();
}

void SearchTab::search()
{
    // The notice is not a search text. Leaving at this point also keeps the results already
    // listed.
    if (showsFullScreenText())
        return;
    // Emptied before the text is checked, so a field of nothing but blanks clears the old results
    // and sends no request.
    grid().setRows({});
    grid().setEmptyMessage({});
    const QString text = m_tiSearch->text().trimmed();
    if (text.isEmpty())
        return;
    // The bar is locked before the request, so an answer that came during the call would still
    // unlock it afterwards.
    setSearching(true);
    panel().data.searchEPG(text, m_cxIncldDescr->isSelected());
}

void SearchTab::setSearching(bool searching)
{
    // In Qt this disables all the tools in the bar with it, so no second search can be started
    // from there meanwhile.
    m_hboxSearch->setEnabled(!searching);
    m_btnSearch->setHidden(searching);
    if (searching) {
        m_spinnerSearch->play();
    } else {
        m_spinnerSearch->stop();
        // Enabling the bar does not enable a child that was disabled by itself, as
        // searchForCurrItem() does with this button.
        updateSearchCurrent();
        // Comes last because Qt gives no focus to a button that is disabled or hidden. onAnswer()
        // may move the focus on to the grid afterwards.
        focus(m_btnSearch);
    }
}

void SearchTab::onAnswer()
{
    setSearching(false);
    grid().setRows(panel().data.currentSearch());
    grid().setEmptyMessage(qtTrId("epg.nothingFound"));
    // The id is used up by one answer. With 812 stored, this answer selects item 812 and leaves 0,
    // so the next search by hand selects nothing.
    if (const int itemID = std::exchange(m_searchByItemID, 0); itemID > 0)
        indicateSearchedItem(itemID);
}

void SearchTab::indicateSearchedItem(int itemID)
{
    const int index = grid().indexOfItem(itemID);
    // The programme may be missing from the results; the focus then stays on the search button.
    if (index < 0)
        return;
    grid().setSelectedIndex(index);
    grid().revealRow(index);
    focus(&grid());
}

void SearchTab::updateSearchCurrent()
{
    m_btnSearchCurrent->setEnabled(!panel().data.playingItem().title.trimmed().isEmpty());
}

void SearchTab::playSelected()
{
    if (const auto row = grid().selectedRow())
        m_playback.playListedRow(*row, GlobalConsts::MISCPARS_CLICKTYPE_SEARCH);
}

void SearchTab::openSearchKeyboard()
{
    // Once the notice is cleared, onFullScreenChanged() no longer finds it in the field and so
    // does not overwrite what the user enters with the older text.
    if (showsFullScreenText())
        m_tiSearch->clear();
    m_tiSearch->setEnabled(true);
    openKeyboard(m_tiSearch, qtTrId("epg.search.toolTip"));
}

void SearchTab::onFullScreenChanged(bool fullScreen)
{
    const PlayerSettingsVO &settings = panel().guide.playerSettings;
    const bool interactive =
        settings.wantFullScreenInteractive && settings.fullScreenInteractiveAvailable();
    const bool typingBarred = fullScreen && !interactive;

    // The user's text is put back before anything else, so a second signal in full screen cannot
    // save the notice as that text. With "news" saved, the field returns to "news", which is then
    // saved again. It must also precede the new translation below, since the comparison needs the
    // notice as it was shown.
    if (showsFullScreenText())
        m_tiSearch->setText(m_searchString);
    if (typingBarred) {
        m_searchString = m_tiSearch->text();
        m_fullScreenSearchText = qtTrId("chanlist.fullScreenSearchText");
        m_tiSearch->setText(m_fullScreenSearchText);
        m_tiSearch->setCursorPosition(0);
    }
    m_tiSearch->setEnabled(!typingBarred);
    m_tiSearch->setToolTip(typingBarred ? m_fullScreenSearchText : qtTrId("epg.search.toolTip"));
}

bool SearchTab::showsFullScreenText() const
{
    // Until the first notice is made its text is empty. Without the first test an empty field
    // would then pass for one that shows the notice.
    return !m_fullScreenSearchText.isEmpty() && m_tiSearch->text() == m_fullScreenSearchText;
}

void SearchTab::onFieldKeyUp(KeyEvent &event)
{
    // The notice counts as an empty field: Enter or Down opens the keyboard instead of searching,
    // and Left and Right change tabs.
    const bool empty = m_tiSearch->text().isEmpty() || showsFullScreenText();
    switch (event.key()) {
    case Key::Enter:
    case Key::Down:
        if (!m_spinnerSearch->isPlaying())
            empty ? openSearchKeyboard() : search();
        break;
    case Key::Left:
    case Key::Right:
        if (empty)
            emit tabRequested(event.key() == Key::Left);
        else if (event.key() == Key::Right)
            focus(m_btnSearchVKKeyboard);
        break;
    case Key::Up:
        break;
    // Other keys stay unconsumed, among them the backslash that handleNextTabKey() waits for.
    default:
        return;
    }
    event.consume();
}

void SearchTab::onButtonKeyUp(Button *button, KeyEvent &event)
{
    const bool hasResults = !grid().rows().isEmpty();
    switch (event.key()) {
    case Key::Enter:
        button->click();
        break;
    case Key::Left:
        button == m_btnSearchCurrent ? focus(m_cxIncldDescr) : Focus::previous();
        break;
    case Key::Right:
        // The last usable control leads back to the field. That is the check box only if the
        // button after it is disabled and there are no results to go on to.
        if (button == m_btnSearchCurrent
            || (button == m_cxIncldDescr && !m_btnSearchCurrent->isEnabled() && !hasResults))
            focus(m_tiSearch);
        else
            Focus::next();
        break;
    case Key::Down:
        if (hasResults)
            focus(&grid());
        break;
    case Key::Up:
    case Key::Space:
        break;
    default:
        return;
    }
    event.consume();
}

void SearchTab::onGridKeyUp(KeyEvent &event)
{
    switch (event.key()) {
    case Key::Enter:
        playSelected();
        break;
    case Key::Left:
        Focus::previous();
        break;
    case Key::Right:
        Focus::next();
        break;
    case Key::Up:
        // From row 1, Up arrives on row 0 with 1 remembered, and stays in the grid. The next Up
        // starts and ends on 0, and goes to the field.
        if (m_prevGrdSearchIndex == 0 && grid().selectedIndex() == 0)
            focus(m_tiSearch);
        break;
    default:
        return;
    }
    event.consume();
}

} // namespace orvelin
