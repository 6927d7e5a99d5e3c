#pragma once

#include "guide_web/grid/GridModel.h"
#include "guide_web/grid/RowLook.h"

#include <QTableView>

#include <functional>

namespace orvelin {

class KeyEvent;

/// A list of the web guide panel: programmes in rows as high as their wrapped text, on bars that
/// span all columns. Up, Down, the page keys, Home and End move the selection and travel on.
class InfoGrid final : public QTableView
{
    Q_OBJECT

public:
    struct ColumnWidth
    {
        /// A share of what the columns given in pixels leave over.
        static constexpr ColumnWidth percent(int share) { return {0, share}; }

        constexpr ColumnWidth(int width, int percentOfRest = 0)
            : pixels(width)
            , share(percentOfRest)
        {}

        int pixels;
        int share;
    };

    explicit InfoGrid(QWidget *parent = nullptr);

    /// The renderer must be a child of this grid.
    void addColumn(QAbstractItemDelegate *renderer);
    /// Ignored unless there is one for each column.
    void setColumnWidths(const QList<ColumnWidth> &widths);
    void setFontSize(int size, bool bold);

    const QList<GuideRow> &rows() const { return m_model.rows(); }
    /// Drops the selection and goes to the top.
    void setRows(QList<GuideRow> rows);
    /// Shown while there are no rows.
    void setEmptyMessage(const QString &message);
    /// -1 for none.
    int indexOfItem(int itemID) const;

    /// -1 for none, which any index outside the rows also selects.
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    /// A copy, since acting on a row may replace the list.
    std::optional<GuideRow> selectedRow() const;
    void scrollToRow(int index, ScrollHint hint = EnsureVisible);
    /// Brings the row to the middle, unless all of it can be seen already.
    void revealRow(int index);

    /// The programme that is playing; ids below 1 mark nothing.
    void setSelectedItemID(int itemID);
    /// Repaints the rows if a programme among them has begun by `now` since the last call; the
    /// rows show which have begun.
    void followClock(const QDateTime &now);
    /// Paints the rows again after a change in how they are shown that they do not hold, such as
    /// the time shift of their times.
    void redrawRows();
    RowLook lookOf(int index) const;

    /// Sees each key-down first; when it answers true the grid leaves the key alone.
    std::function<bool(KeyEvent &)> onKeyDown;
    /// Whether ranked programmes get a bar of their own.
    bool marksRanks = false;

signals:
    /// The row is selected by now.
    void itemClick(int row, int column);
    /// The pointer has come onto another row; `top` is that row's on the stage.
    void itemRollOver(const orvelin::GuideRow &row, int top);
    void itemRollOut();

private:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void fitCells();
    void setHovered(int index);
    void navigate(KeyEvent &event);

    GridModel m_model;
    QList<ColumnWidth> m_columnWidths;
    QString m_emptyMessage;
    int m_selected = -1;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_selectedItemID = 0;
    /// How many rows had begun at the last call of followClock.
    qsizetype m_begun = 0;
};

} // namespace orvelin
