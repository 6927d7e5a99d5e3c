/*
 * Shows programmes as full-width bars with the cells of Qt's table drawn over them. Hover,
 * selection and the pressed row are kept here as row indices, with -1 for none, and lookOf
 * combines them with the playing item's ID into the look of a row. Mouse and key handlers change
 * that state and repaint the viewport, and a completed click or a change of hover is signalled.
 * Row heights depend on column widths and the font, so changes to these lead to fitCells. Columns
 * are to be added before their widths are set, since the widths apply only when both counts match.
 */
#include "guide_web/grid/InfoGrid.h"

#include "guide_web/grid/CellRenderers.h"
#include "platform/base/Literals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr int kMessageMargin = 24;

} // namespace

InfoGrid::InfoGrid(QWidget *parent)
    : QTableView(parent)
{
    setModel(&m_model);
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setAutoScroll(false);
    setEditTriggers(NoEditTriggers);
    // Qt selects and paints cell by cell, while our bars span the row.
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the wrapping, and with it the need for a bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->setAutoFillBackground(false);
    // Without tracking, moves would arrive only while a button is held, and hovering would not
    // work.
    viewport()->setMouseTracking(true);
    Keys::onDown(this, this, &InfoGrid::navigate);
}

// The present count is the index the new column will get. The view does not take ownership of the
// renderer.
void InfoGrid::addColumn(QAbstractItemDelegate *renderer)
{
    setItemDelegateForColumn(m_model.columnCount(), renderer);
    m_model.appendColumn();
}

void InfoGrid::setColumnWidths(const QList<ColumnWidth> &widths)
{
    m_columnWidths = widths;
    fitCells();
}

void InfoGrid::setFontSize(int size, bool bold)
{
    Style::set(this, "fontSize", size);
    Style::set(this, "fontWeight", bold ? u"bold"_s : u"normal"_s);
}

void InfoGrid::setRows(QList<GuideRow> rows)
{
    // Hover is cleared while the old rows are still in place, and the other indices before the new
    // ones arrive, so none points into the wrong list. The playing item is kept by ID and is
    // marked again if the new list has it.
    setHovered(-1);
    m_selected = m_pressed = -1;
    m_model.setRows(std::move(rows));
    fitCells();
    scrollToTop();
}

void InfoGrid::followClock(const QDateTime &now)
{
    const qsizetype begun = std::ranges::count_if(
        rows(), [&](const GuideRow &row) { return row.start.isValid() && row.start < now; });
    // Repaints only when the number of started programmes has changed, say from 4 to 5, not at
    // every tick.
    if (std::exchange(m_begun, begun) != begun)
        viewport()->update();
}

void InfoGrid::setEmptyMessage(const QString &message)
{
    m_emptyMessage = message;
    viewport()->update();
}

int InfoGrid::indexOfItem(int itemID) const
{
    const auto found = std::ranges::find(rows(), itemID, &GuideRow::itemID);
    return found == rows().end() ? -1 : int(found - rows().begin());
}

// An index outside the rows clears the selection.
void InfoGrid::setSelectedIndex(int index)
{
    m_selected = index >= 0 && index < rows().size() ? index : -1;
    viewport()->update();
}

std::optional<GuideRow> InfoGrid::selectedRow() const
{
    return m_selected < 0 ? std::nullopt : std::optional(rows().at(m_selected));
}

void InfoGrid::scrollToRow(int index, ScrollHint hint)
{
    // The scroll range is known only once the rows are laid out, which Qt puts off.
    executeDelayedItemsLayout();
    updateGeometries();
    scrollTo(m_model.index(index, 0), hint);
}

void InfoGrid::revealRow(int index)
{
    const int top = rowViewportPosition(index);
    // Leaves a fully visible row where it is. In a viewport 300 high, a row of 40 at 280 ends at
    // 320 and is brought to the centre.
    if (top < 0 || top + rowHeight(index) > viewport()->height())
        scrollToRow(index, PositionAtCenter);
}

void InfoGrid::setSelectedItemID(int itemID)
{
    m_selectedItemID = itemID;
    viewport()->update();
}

RowLook InfoGrid::lookOf(int index) const
{
    const GuideRow &row = rows().at(index);
    // An ID of 0 or less means nothing is playing, even if a row carries the same number.
    return {.playing = m_selectedItemID > 0 && row.itemID == m_selectedItemID,
            .ranked = marksRanks && !row.iconNdx.isEmpty(),
            .hovered = index == m_hovered,
            .selected = index == m_selected};
}

void InfoGrid::redrawRows()
{
    viewport()->update();
}

void InfoGrid::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class opens its own on the same
        // viewport.
        QPainter painter(viewport());
        const Style style = Style::of(this);
        QRect rest = viewport()->rect();
        // rowAt gives -1 when there are no rows. `rest` is what is still unpainted: in a viewport
        // 100 high, rows at -10 and 30, each 40 high, move its top to 30 and then 70, leaving 70
        // to 99 for the plain look.
        for (int index = qMax(0, rowAt(0)); index < rows().size() && rest.isValid(); ++index) {
            const QRect row(0, rowViewportPosition(index), rest.width(), rowHeight(index));
            lookOf(index).paint(painter, row, style, m_model.columnCount());
            rest.setTop(row.bottom() + 1);
        }
        if (rest.isValid())
            RowLook().paint(painter, rest, style, m_model.columnCount());
        if (rows().isEmpty()) {
            painter.setPen(Palette::current().muted);
            painter.drawText(rest.marginsRemoved(QMargins() + kMessageMargin),
                             int(Qt::AlignCenter) | int(Qt::TextWordWrap), m_emptyMessage);
        }
    }
    QTableView::paintEvent(event);
}

void InfoGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // A change of height alone cannot alter the wrapping, so the rows need no measuring.
    if (event->size().width() != event->oldSize().width())
        fitCells();
}

void InfoGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCells();
}

bool InfoGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        setHovered(-1);
    return QTableView::viewportEvent(event);
}

void InfoGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The rows have moved under a resting pointer, so the old index may be wrong until the mouse
    // moves again.
    setHovered(-1);
}

void InfoGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? rowAt(event->pos().y()) : -1;
    if (m_pressed >= 0)
        setSelectedIndex(m_pressed);
}

// The first click has done the work, and may have brought other rows under the pointer.
void InfoGrid::mouseDoubleClickEvent(QMouseEvent *)
{
    m_pressed = -1;
}

void InfoGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->pos());
    setHovered(cell.row());

    // A tip is asked for even where the picture is absent. Delegates that are not CellRenderers
    // keep whatever cursor and tip are set.
    const auto *picture = dynamic_cast<const PictureRenderer *>(itemDelegateForIndex(cell));
    if (cell.isValid() && picture) {
        const GuideRow &row = rows().at(cell.row());
        viewport()->setCursor(picture->hasPicture(row) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->setToolTip(picture->toolTip(row));
    } else if (!cell.isValid() || dynamic_cast<const CellRenderer *>(itemDelegateForIndex(cell))) {
        viewport()->unsetCursor();
        viewport()->setToolTip({});
    }
}

void InfoGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->pos());
    // A click needs press and release on the same row, though not in the same column. Both are -1
    // when the mouse was pressed and released off the rows, hence the check for a valid cell.
    if (std::exchange(m_pressed, -1) == cell.row() && cell.isValid())
        emit itemClick(cell.row(), cell.column());
}

void InfoGrid::fitCells()
{
    if (m_columnWidths.size() == m_model.columnCount()) {
        int rest = viewport()->width();
        for (const ColumnWidth &width : std::as_const(m_columnWidths))
            rest -= width.pixels;
        for (int column = 0; column < m_columnWidths.size(); ++column) {
            const ColumnWidth width = m_columnWidths.at(column);
            // With 400 pixels of which 100 are fixed, a column of 40 pixels and a share of 25 gets
            // 40 + 300 * 25 / 100 = 115. When the fixed parts exceed the viewport, shares add
            // nothing.
            setColumnWidth(column, width.pixels + qMax(0, rest) * width.share / 100);
        }
    }
    // Comes after the widths, which the text renderers read to wrap their text.
    resizeRowsToContents();
}

void InfoGrid::setHovered(int index)
{
    if (std::exchange(m_hovered, index) == index)
        return;
    viewport()->update();
    if (index < 0)
        emit itemRollOut();
    else
        emit itemRollOver(rows().at(index),
                          viewport()->mapTo(window(), QPoint(0, rowViewportPosition(index))).y());
}

void InfoGrid::navigate(KeyEvent &event)
{
    // The onKeyDown hook is asked before the check for rows, so it gets keys in an empty grid as
    // well.
    if (!isVisible() || (onKeyDown && onKeyDown(event)) || rows().isEmpty())
        return;

    const int count = int(rows().size());
    // One row less than fits, so that a page overlaps the last: 300 / 30 - 1 = 9. The inner qMax
    // prevents a division by zero, the outer one a step of 0.
    const int page = qMax(1, viewport()->height() / qMax(1, rowHeight(qMax(0, m_selected))) - 1);
    const std::pair<Key, int> steps[] = {
        {Key::Up, -1},         {Key::Down, 1},      {Key::PageUp, -page},
        {Key::PageDown, page}, {Key::Home, -count}, {Key::End, count},
    };
    for (const auto &[key, step] : steps) {
        if (key == event.key()) {
            // Home and End overshoot and are cut back: from row 5 of 20, End gives 25, then 19.
            // With nothing selected, Down gives -1 + 1 = 0, the first row.
            setSelectedIndex(qBound(0, m_selected + step, count - 1));
            scrollToRow(m_selected);
        }
    }
}

} // namespace orvelin
