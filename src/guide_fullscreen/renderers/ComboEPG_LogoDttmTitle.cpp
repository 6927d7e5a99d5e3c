/*
 * Paints a row by cutting columns off the left of its plate: logo, then date and time. The title
 * gets what is left, so the calls must keep this order.
 */
#include "guide_fullscreen/renderers/ComboEPG_LogoDttmTitle.h"

#include "guide/GuideRow.h"
#include "guide/RowModel.h"

namespace orvelin {

namespace {

constexpr int kRowHeight = 46;
constexpr int kLogoSize = 36;

} // namespace

ComboEPG_LogoDttmTitle::ComboEPG_LogoDttmTitle(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

void ComboEPG_LogoDttmTitle::paintRow(QPainter &painter, const QRect &rect,
                                      const QModelIndex &index, RowState state) const
{
    const GuideRow &row = RowModel<GuideRow>::rowOf(index);
    const Ink ink = paintPlate(painter, rect, state);

    // No playing mark is drawn here, yet its 26 pixels stay blank, which starts the logo where
    // ComboEPG_LogoTmTitle starts it.
    QRect rest = plateOf(rect).adjusted(kMarkerWidth, 0, -kGap, 0);
    paintLogo(painter, takeLeft(rest, kLogoSize), row.channelID, row.active);
    paintTime(painter, rest, row.start, u"MM/dd HH:mm", ink.secondary);
    paintTitle(painter, rest, row.title, index.row(), state, ink.text);
}

} // namespace orvelin
