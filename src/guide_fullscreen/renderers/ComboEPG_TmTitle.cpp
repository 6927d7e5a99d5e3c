/*
 * Paints a programme's start and title, with a picture at the right that tells whether it is live,
 * ranked or neither. isAvailable() decides by the shifted clock whether the programme has begun,
 * and iconOf() builds on it to choose the picture. paintRow() uses both: the first for the greys
 * and the dimming, the second for the column that the title has to give up.
 */
#include "guide_fullscreen/renderers/ComboEPG_TmTitle.h"

#include "core/AgentTraits.h"
#include "guide/RowModel.h"
#include "guide/TimeShift.h"
#include "platform/ui/Icons.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

constexpr int kRowHeight = 38;
constexpr int kIconWidth = 30;
constexpr int kIconHeight = 20;
constexpr int kIconMargin = 8;
constexpr int kRankFontSize = 12;
constexpr QColor kLiveColor(0xE0, 0x31, 0x3F);
constexpr QColor kShiftedLiveColor(0xC8, 0x6A, 0x12);

// Replaces the plate's inks for a programme that has not begun. The order of the tests matters: a
// selection without focus is settled first, so the light theme's case concerns the focused row
// alone.
QColor notYetBroadcastColor(RowRenderer::RowState state)
{
    const Palette palette = Palette::current();
    if (state.selected && !state.listFocused)
        return palette.muted;
    // The light theme's focus is dark blue, on which the grey could not be read.
    if (state.selected && palette.isLight)
        return palette.control;
    return state.hovered ? QColor(0x323232) : state.selected ? QColor(0x828282) : QColor(0x6F6F6F);
}

void paintLiveBadge(QPainter &painter, const QRectF &box, const char *glyph, const QColor &color)
{
    painter.fillPath(roundedRect(box, 5), color);
    Icons::paint(painter, box.adjusted(0, 2, 0, -2), glyph, Qt::white);
}

void paintRank(QPainter &painter, const QRectF &box, int rank, const QColor &color)
{
    // The star takes 16.5 of the 30 pixels, and the number is centred in the 13.5 that remain.
    const QRectF star(box.topLeft(), QSizeF(box.width() * 0.55, box.height()));
    Icons::paint(painter, star, "star", color);
    QFont font = painter.font();
    font.setPixelSize(kRankFontSize);
    font.setBold(true);
    const PainterScope scope(painter);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box.adjusted(star.width(), 1, 0, 0), Qt::AlignCenter, QString::number(rank));
}

} // namespace

ComboEPG_TmTitle::ComboEPG_TmTitle(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

// The comparison is strict, so a programme that starts at this very moment is not available yet.
// An invalid start never is.
bool ComboEPG_TmTitle::isAvailable(const GuideRow &row) const
{
    const TimeShift &shift = sources().shift;
    return row.start.isValid() && shift.displayStart(row.start) < shift.now();
}

ComboEPG_TmTitle::Icon ComboEPG_TmTitle::iconOf(const GuideRow &row) const
{
    if (!isAvailable(row))
        return Icon::None;
    const TimeShift &shift = sources().shift;
    // The duration is in seconds and its end is exclusive. A programme of 1800 seconds from
    // 20:00:00 is live at 20:29:59 and over at 20:30:00, when a rank above zero may show instead.
    if (shift.displayStart(row.start).secsTo(shift.now()) >= row.duration)
        return row.rank() > 0 ? Icon::Rank : Icon::None;
    return shift.isOn() && !sources().agent.liveIconWhileShifted ? Icon::LiveTimeShiftIcon
                                                                 : Icon::LiveIcon;
}

void ComboEPG_TmTitle::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                RowState state) const
{
    const GuideRow &row = RowModel<GuideRow>::rowOf(index);
    Ink ink = paintPlate(painter, rect, state);
    const bool available = isAvailable(row);
    // Only these two inks turn grey; the accent of the playing marker stays that of the plate.
    if (!available)
        ink.text = ink.secondary = notYetBroadcastColor(state);

    QRect rest = plateOf(rect).adjusted(0, 0, -kIconMargin, 0);
    // Painted before the opacity scope below is opened, so the marker keeps its full strength in a
    // row that recedes.
    setPlayingIndicator(painter, takeLeft(rest, kMarkerWidth, 0), row.itemID, playing().itemID,
                        ink);

    // Grey that is dimmed as well could not be read.
    const PainterScope scope(painter, available ? groupOpacity(state) : 1);
    paintTime(painter, rest, row.start, u"HH:mm", ink.secondary);
    // The column is taken only when there is a picture, so the title of a row without one runs on
    // to the right margin.
    if (const Icon icon = iconOf(row); icon != Icon::None) {
        QRectF box(0, 0, kIconWidth, kIconHeight);
        box.moveCenter(QRectF(takeRight(rest, kIconWidth)).center());
        takeRight(rest, kIconMargin);
        if (icon == Icon::LiveIcon)
            paintLiveBadge(painter, box, "sensors", kLiveColor);
        else if (icon == Icon::LiveTimeShiftIcon)
            paintLiveBadge(painter, box, "history", kShiftedLiveColor);
        else
            paintRank(painter, box, row.rank(), ink.warning);
    }
    paintTitle(painter, rest, row.title, index.row(), state, ink.text);
}

} // namespace orvelin
