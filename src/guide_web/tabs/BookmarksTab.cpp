/*
 * Lists the user's bookmarks, plays the chosen one and deletes one after a yes. The list is held
 * by the panel's data; showBookmarks takes it into the grid again when the data reports bookmarks
 * prepared or edited. Entering the tab starts the fetch if needed, and the spinner box also serves
 * as the mark that a fetch is under way. Clicks and keys both act on the grid's selected row,
 * which is set before itemClick arrives.
 */
#include "guide_web/tabs/BookmarksTab.h"

#include "core/AlertDialog.h"
#include "core/widgets/Spinner.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/PanelPlayback.h"
#include "guide_web/grid/CellRenderers.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/base/Texts.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

namespace orvelin {

namespace {

// Counted from 0 and tied to the order of the addColumn calls: the listing columns are 0 to 2, the
// source is 3.
constexpr int kRemoveColumn = 4;
constexpr int kSourceColumnWidth = 20;
constexpr int kSpinnerBoxHeight = 24;
constexpr Spinner::Settings kSpinner{
    .size = 20, .numTicks = 20, .tickWidth = 3, .speed = 500ms, .autoPlay = false};

} // namespace

BookmarksTab::BookmarksTab(PanelContext &panel, PanelPlayback &playback)
    : PanelTab(panel)
    , m_playback(playback)
    , m_spinnerBox(new QWidget)
    , m_spinnerBookmark(new Spinner(kSpinner))
{
    Style::setName(m_spinnerBox, "epgSpinnerBox");
    Style::setName(m_spinnerBookmark, "epgBookmarkSpinner");
    m_spinnerBox->setFixedHeight(kSpinnerBoxHeight);
    auto *row = new QHBoxLayout(m_spinnerBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_spinnerBookmark, 0, Qt::AlignCenter);
    addBar(m_spinnerBox);
    m_spinnerBox->hide();

    addListingColumns();
    grid().addColumn(new BookmarkSourceRenderer(panel, &grid()));
    grid().addColumn(new RemoveImageRenderer(panel, &grid()));

    connect(&grid(), &InfoGrid::itemClick, this,
            [this](int, int column) { column == kRemoveColumn ? askToDelete() : playSelected(); });
    connect(&panel.data, &ControlEPG::bookmarksPreparedEvent, this, [this] {
        setFetching(false);
        showBookmarks();
    });
    connect(&panel.data, &ControlEPG::bookmarksEdited, this, &BookmarksTab::showBookmarks);
    // Faults of other requests leave the spinner alone. Hiding it here is also what lets the next
    // enter ask again.
    connect(&panel.data, &ControlEPG::dataFaultEvent, this, [this](ControlEPG::Request request) {
        if (request == ControlEPG::Request::Bookmarks)
            setFetching(false);
    });
    Texts::follow(this, [this] { showBookmarks(); });

    onKeyDown(&grid(), GuideController::MENU_CONTEXT_EPG_BM);
    handleGridKeys([this] { playSelected(); });
    onKeyUp(&grid(), [this](KeyEvent &event) {
        if (event.key() == Key::Delete) {
            event.consume();
            askToDelete();
        }
    });
}

void BookmarksTab::enter()
{
    // isHidden looks at the box's own state, where isVisible would also be false behind another
    // tab. Coming back during a fetch therefore starts no second one.
    if (!panel().data.bookmarksAreLoaded() && m_spinnerBox->isHidden()) {
        // Comes before the request, so that an answer given within the call still leaves the
        // spinner off.
        setFetching(true);
        panel().data.getBookmarksInfo();
    }
    takeFocus();
}

void BookmarksTab::applyMetrics(const PanelMetrics &metrics)
{
    PanelTab::applyMetrics(metrics);
    grid().setColumnWidths({kLogoColumn, metrics.bookmarkDateColumn,
                            InfoGrid::ColumnWidth::percent(100), kSourceColumnWidth, kToolColumn});
}

void BookmarksTab::setFetching(bool fetching)
{
    m_spinnerBox->setVisible(fetching);
    if (fetching)
        m_spinnerBookmark->play();
    else
        m_spinnerBookmark->stop();
}

void BookmarksTab::showBookmarks()
{
    const ControlEPG &data = panel().data;
    grid().setRows(data.currentBookmarks());
    // Stays blank until the bookmarks are loaded, so an unfinished fetch does not read as an empty
    // list.
    grid().setEmptyMessage(data.bookmarksAreLoaded() ? qtTrId("epg.noBookmarks") : QString());
}

void BookmarksTab::playSelected()
{
    if (const auto row = grid().selectedRow())
        m_playback.playListedRow(*row, GlobalConsts::MISCPARS_CLICKTYPE_BOOKMARK);
}

void BookmarksTab::askToDelete()
{
    const auto row = grid().selectedRow();
    if (!row)
        return;
    const AlertDialog *question =
        AlertDialog::show(AlertDialog::STYLE_INFO, qtTrId("bmk.delete"), qtTrId("bmk.title"),
                          AlertDialog::YES | AlertDialog::NO, &panel().widget);
    // By the row and not by its place, which a save that is confirmed meanwhile would change.
    connect(question, &AlertDialog::closed, this, [this, chosen = *row](int answer) {
        if (answer == AlertDialog::YES)
            deleteBookmark(chosen);
    });
}

void BookmarksTab::deleteBookmark(const GuideRow &row)
{
    // Looked up only now, by comparing rows, since the list may have changed while the question
    // was open.
    const int index = int(panel().data.currentBookmarks().indexOf(row));
    if (!panel().data.deleteBookmark(index))
        return;
    showBookmarks();
    // Showing the rows has dropped the selection. The row that moved up into the gap gets it, or
    // the last one: with index 4 and four rows left, qMin(4, 3) picks 3. An empty list gives -1,
    // which selects none.
    grid().setSelectedIndex(qMin(index, int(grid().rows().size()) - 1));
    grid().scrollToRow(grid().selectedIndex());
}

} // namespace orvelin
