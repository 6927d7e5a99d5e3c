/*
 * Draws list rows of one fixed size in two stages. paint() is final: it sets font and opacity,
 * turns Qt's option flags into a RowState and hands over to the virtual paintRow(). The default
 * paintRow() fills the highlight, then puts icon and elided text on top. plainWidth() repeats the
 * same paddings, so the two must change together.
 */
#include "controls/RowRenderer.h"

#include "controls/InfoList.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kPadding = 8;
constexpr int kIconWidth = 22;
constexpr int kIconGap = 6;
constexpr qreal kRadius = 5;

QIcon iconOf(const QModelIndex &index)
{
    return index.data(Qt::DecorationRole).value<QIcon>();
}

int iconRoom(const QModelIndex &index)
{
    // A row without an icon gives up the gap as well: its text starts at 8 instead of 36.
    return iconOf(index).isNull() ? 0 : kIconWidth + kIconGap;
}

} // namespace

RowRenderer::RowRenderer(QSize rowSize, QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_rowSize(rowSize)
{}

QColor RowRenderer::paintHighlight(QPainter &painter, const QRect &rect, RowState state)
{
    const Palette palette = Palette::current();
    // Selection outranks hovering. Only a selected row in a focused list gets the inverted pair of
    // focusFill and focusText; the other rows keep the normal text colour.
    const bool inverted = state.selected && state.listFocused;
    if (state.selected || state.hovered) {
        const PainterScope scope(painter);
        painter.fillPath(roundedRect(rect, kRadius), inverted         ? palette.focusFill
                                                     : state.selected ? palette.selection
                                                                      : palette.over);
    }
    return inverted ? palette.focusText : palette.text;
}

int RowRenderer::plainWidth(const QFontMetrics &metrics, const QModelIndex &index)
{
    // Must cover what paintRow() takes away. Text 100 wide with an icon gives 100 + 28 + 16 + 1 =
    // 145; paintRow() then has 145 - 36 - 8 = 101 left, so nothing is elided. The metrics have to
    // be those of the list's font.
    return metrics.horizontalAdvance(index.data().toString()) + iconRoom(index) + 2 * kPadding + 1;
}

void RowRenderer::setRowSize(QSize size)
{
    m_rowSize = size;
    // A view lays its items out again on this signal; the index is empty because the size belongs
    // to no single row.
    emit sizeHintChanged({});
}

void RowRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    // Null in any other kind of widget; the row then counts as focused and the hover flag is taken
    // as it comes.
    const auto *list = qobject_cast<const InfoList *>(option.widget);
    const PainterScope scope(
        *painter, option.state.testFlag(QStyle::State_Enabled) ? 1 : InfoList::kDisabledOpacity);
    painter->setFont(option.font);
    // Qt also notes a hovered row when a list scrolls while it is hidden or covered.
    paintRow(*painter, option.rect, index,
             {.hovered = option.state.testFlag(QStyle::State_MouseOver)
                         && (!list || list->viewport()->underMouse()),
              .selected = option.state.testFlag(QStyle::State_Selected),
              .listFocused = !list || list->rowsLookFocused()});
}

QSize RowRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_rowSize;
}

void RowRenderer::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                           RowState state) const
{
    // The highlight is filled while the pen's colour is being fetched, so this has to come before
    // icon and text.
    painter.setPen(paintHighlight(painter, rect, state));
    iconOf(index).paint(&painter,
                        {rect.x() + kPadding, rect.y() + 2, kIconWidth, rect.height() - 4});
    const QRect room = rect.adjusted(kPadding + iconRoom(index), 0, -kPadding, 0);
    painter.drawText(
        room, Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, room.width()));
}

} // namespace orvelin
