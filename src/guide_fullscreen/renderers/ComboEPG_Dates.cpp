/*
 * Paints a day as two lines of text, the date above and the weekday below, beside a marker on the
 * day that is playing. The weekend tint, the plate and the texts are laid over one another in that
 * order, and the marker's width is taken off before the texts are placed.
 */
#include "guide_fullscreen/renderers/ComboEPG_Dates.h"

#include "core/funcs/Dates.h"
#include "guide/RowModel.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

constexpr int kRowHeight = 48;
constexpr int kWeekdayFontSize = 13;
constexpr int kDateLineHeight = 25;
constexpr qreal kWeekendAlpha = 0.13;

/// Sunday first.
constexpr const char *kWeekDays[] = {
    QT_TRID_NOOP("cal.sun.l"), QT_TRID_NOOP("cal.mon.l"), QT_TRID_NOOP("cal.tue.l"),
    QT_TRID_NOOP("cal.wed.l"), QT_TRID_NOOP("cal.thu.l"), QT_TRID_NOOP("cal.fri.l"),
    QT_TRID_NOOP("cal.sat.l"),
};

} // namespace

ComboEPG_Dates::ComboEPG_Dates(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

void ComboEPG_Dates::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                              RowState state) const
{
    const QDate date = RowModel<QDate>::rowOf(index);
    // Qt counts Monday as 1 and Sunday as 7, so this holds for Saturday and Sunday.
    if (date.dayOfWeek() >= Qt::Saturday && !state.selected && !state.hovered)
        painter.fillPath(roundedRect(plateOf(rect), 6),
                         withAlpha(Palette::current().accent, kWeekendAlpha));
    const Ink ink = paintPlate(painter, rect, state);

    QRect rest = plateOf(rect);
    setPlayingIndicator(painter, takeLeft(rest, kMarkerWidth, 0), GlobalFuncs::dateToInt(date),
                        playing().dateInt, ink);

    const PainterScope scope(painter, groupOpacity(state));
    const QDateTime noon(date, QTime(12, 0), Qt::UTC);
    painter.setPen(ink.text);
    // Keeps what stands before the first space: "04/03 12:00 PM" would leave "04/03".
    painter.drawText(QRect(rest.topLeft(), QSize(rest.width(), kDateLineHeight)), Qt::AlignBottom,
                     timeText(noon, u"MM-dd").section(u' ', 0, 0));

    QFont small = painter.font();
    small.setPixelSize(kWeekdayFontSize);
    small.setBold(false);
    painter.setFont(small);
    painter.setPen(ink.secondary);
    // The remainder turns Qt's Sunday, 7, into index 0 and leaves Monday to Saturday at 1 to 6, to
    // suit the table.
    painter.drawText(rest.adjusted(0, kDateLineHeight, 0, 0), Qt::AlignTop,
                     painter.fontMetrics().elidedText(qtTrId(kWeekDays[date.dayOfWeek() % 7]),
                                                      Qt::ElideRight, rest.width()));
}

} // namespace orvelin
