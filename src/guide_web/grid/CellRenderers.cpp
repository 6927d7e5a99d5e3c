/*
 * Paints and measures the cells of a grid, one renderer to a column. Qt calls paint() with an
 * index, which the base class turns into the programme and the row's look before handing over to
 * paintCell. Text renderers supply a string and a colour, and share one line-breaking routine for
 * measuring and drawing. Picture renderers decide whether there is a picture and draw it in a
 * centred square. The row's background is not painted here, as the grid has drawn it beforehand.
 */
#include "guide_web/grid/CellRenderers.h"

#include "core/PlayerSettingsVO.h"
#include "guide_web/PanelContext.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>
#include <QTextLayout>

namespace orvelin {

namespace {

// Left, top, right, bottom. Measuring and drawing both use it, so a change moves the text and the
// row height together.
constexpr QMargins kTextPadding{5, 7, 2, 6};
constexpr int kPictureSide = 20;
constexpr QSize kPictureCell{24, 24};
constexpr QRgb kDarkDate = 0xCFCFCF;

// The discs lie on every kind of bar, in both themes.
constexpr QRgb kPlayDisc = 0x2A6FB0;
constexpr QRgb kSenderDisc = 0x1C7550;
// Indexed by rank less one, so the five entries serve ranks 1 to 5; a higher rank would need an
// entry of its own.
constexpr QRgb kRankDiscs[] = {0xF2B632, 0xC9D1DB, 0xDD9558, 0x9DB7D5, 0x9DB7D5};
constexpr int kRankFontSize = 12;

// Leaves the painter without a pen, so whoever writes on the disc has to set one first.
void paintDisc(QPainter &painter, const QRectF &rect, QRgb color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color));
    painter.drawEllipse(inset(rect, 1));
}

/// Faint until its row is pointed at, so that a column of them does not shout.
void paintTool(QPainter &painter, const QRectF &rect, QAnyStringView glyph, RowLook look)
{
    const Palette theme = Palette::current();
    Icons::paint(painter, inset(rect, 1), glyph,
                 look.isLit() || look.playing ? theme.text : withAlpha(theme.muted, 0.6));
}

} // namespace

CellRenderer::CellRenderer(const PanelContext &panel, InfoGrid *grid)
    : QAbstractItemDelegate(grid)
    , m_panel(panel)
    , m_grid(grid)
{}

void CellRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const PainterScope scope(*painter);
    painter->setFont(m_grid->font());
    paintCell(*painter, option.rect, m_grid->rows().at(index.row()), m_grid->lookOf(index.row()));
}

bool CellRenderer::hasStarted(const GuideRow &row) const
{
    // InfoGrid::followClock counts rows by the same strict comparison; the two must agree, or a
    // picture would appear without a repaint.
    return row.start.isValid() && row.start < m_panel.guide.playerSettings.serverTime();
}

QString CellRenderer::startText(const GuideRow &row, QStringView format) const
{
    return m_panel.timeShift.displayStart(row.start).toString(format);
}

QColor TextRenderer::color(const GuideRow &row, RowLook look) const
{
    return look.textColor(Style::of(&grid()), hasStarted(row));
}

// Takes the width from the grid's column, not from the option, so columns must have their widths
// before rows are measured. One line with a spacing of 16 gives a height of 16 + 7 + 6 = 29.
QSize TextRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = grid().columnWidth(index.column());
    QTextLayout layout(text(grid().rows().at(index.row())), grid().font());
    return {width, layOut(layout, width) + kTextPadding.top() + kTextPadding.bottom()};
}

void TextRenderer::paintCell(QPainter &painter, const QRect &cell, const GuideRow &row,
                             RowLook look) const
{
    QTextLayout layout(text(row), grid().font());
    const int height = layOut(layout, cell.width());
    const QRect room = cell - kTextPadding;
    painter.setPen(color(row, look));
    // Centres the text within the padding. In a cell 48 high, 35 are left; a line of 16 starts (35
    // - 16) / 2 = 9 below the padding, at 16 from the cell's top.
    layout.draw(&painter, QPoint(room.x(), room.y() + (room.height() - height) / 2));
}

int TextRenderer::layOut(QTextLayout &layout, int cellWidth) const
{
    QTextOption option;
    option.setWrapMode(wraps() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);

    const int lineHeight = grid().fontMetrics().lineSpacing();
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it has to be set before the next
        // createLine. A cell 91 wide leaves 91 - 5 - 2 = 84.
        line.setLineWidth(cellWidth - kTextPadding.left() - kTextPadding.right());
        line.setPosition(QPoint(0, height));
        height += lineHeight;
    }
    layout.endLayout();
    return height;
}

// Ignores both the row's look and whether the programme has started, unlike the colour it
// overrides.
QColor DateTimeStrRenderer::color(const GuideRow &, RowLook) const
{
    return Style::of(&grid()).color("textColor");
}

QColor DateTimeStrTextRenderer::color(const GuideRow &, RowLook look) const
{
    return look.isLit() ? Style::of(&grid()).color("textRollOverColor") : QColor(kDarkDate);
}

// Asks for a fixed height, so a row is taller only when another column's text needs it.
QSize PictureRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return kPictureCell;
}

void PictureRenderer::paintCell(QPainter &painter, const QRect &cell, const GuideRow &row,
                                RowLook look) const
{
    if (!hasPicture(row))
        return;
    QRectF picture(0, 0, kPictureSide, kPictureSide);
    // Goes through QRectF because QRect::center rounds down. A cell of 24 by 30 has its centre at
    // (12, 15), so the picture begins at (2, 5).
    picture.moveCenter(QRectF(cell).center());
    paintPicture(painter, picture, row, look);
}

void PlayImageRenderer::paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                                     RowLook) const
{
    // Towards the time beside it, and away from the panel's edge.
    const QRectF disc = rect.translated(2, 0);
    const int rank = row.rank();
    // Rank 0 stands for a programme without a rank and gets the play picture.
    if (rank == 0) {
        paintDisc(painter, disc, kPlayDisc);
        Icons::paint(painter, inset(disc, 3), "play_arrow", Qt::white);
        return;
    }
    paintDisc(painter, disc, kRankDiscs[rank - 1]);
    QFont font = painter.font();
    font.setPixelSize(kRankFontSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(disc, Qt::AlignCenter, QString::number(rank));
}

// InfoGrid asks for the tip on cells without a picture too, so the check belongs here.
QString BookmarkSourceRenderer::toolTip(const GuideRow &row) const
{
    return hasPicture(row) ? qtTrId("bmk.linkFrom") + u' ' + row.refUserEmail : QString();
}

void BookmarkSourceRenderer::paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &,
                                          RowLook) const
{
    paintDisc(painter, rect, kSenderDisc);
    Icons::paint(painter, inset(rect, 3), "person", Qt::white);
}

QString SearchIconRenderer::toolTip(const GuideRow &) const
{
    return qtTrId("app.btnSearchByName");
}

void SearchIconRenderer::paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &,
                                      RowLook look) const
{
    paintTool(painter, rect, "search", look);
}

QString RemoveImageRenderer::toolTip(const GuideRow &) const
{
    return qtTrId("app.btnDelete");
}

void RemoveImageRenderer::paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &,
                                       RowLook look) const
{
    paintTool(painter, rect, "delete", look);
}

} // namespace orvelin
