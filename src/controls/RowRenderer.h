#pragma once

#include <QAbstractItemDelegate>

namespace orvelin {

/// Draws the rows of a list, all of one size. By itself it shows a row's Qt::DisplayRole and
/// Qt::DecorationRole; the renderers of the screens override paintRow().
class RowRenderer : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    struct RowState
    {
        bool hovered = false;
        bool selected = false;
        /// False while the row's InfoList has `focused` 0; it follows that flag 30 ms late.
        bool listFocused = true;
    };

    /// A row's width counts only in a list of tiles.
    explicit RowRenderer(QSize rowSize, QObject *parent = nullptr);

    /// Called by an InfoList 30 ms after each change of its `focused`, just before it repaints.
    virtual void setTransparency() {}

    /// The usual look of a hovered or selected row. Returns the text colour that goes with it.
    static QColor paintHighlight(QPainter &painter, const QRect &rect, RowState state);
    /// What the plain look needs to show a row whole.
    static int plainWidth(const QFontMetrics &metrics, const QModelIndex &index);

    void setRowSize(QSize size);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    /// The painter has the list's font and is restored afterwards.
    virtual void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                          RowState state) const;

private:
    QSize m_rowSize;
};

} // namespace orvelin
