/*
 * Paints a row by taking columns off one shrinking rectangle: marker, logo and start time from the
 * left, the progress bar from the right. The title comes last because it fills whatever remains.
 */
#include "guide_fullscreen/renderers/ComboEPG_LogoTmTitle.h"

#include "channels/ControlChannels.h"
#include "core/PlayerSettingsVO.h"
#include "guide/NowOnRow.h"
#include "guide/RowModel.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

constexpr int kRowHeight = 46;
constexpr int kLogoSize = 36;
constexpr QSizeF kBarSize(110, 6);
constexpr qreal kTrackAlpha = 0.28;

} // namespace

ComboEPG_LogoTmTitle::ComboEPG_LogoTmTitle(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

void ComboEPG_LogoTmTitle::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                    RowState state) const
{
    const NowOnRow &row = RowModel<NowOnRow>::rowOf(index);
    const Ink ink = paintPlate(painter, rect, state);

    QRect rest = plateOf(rect);
    setPlayingIndicator(painter, takeLeft(rest, kMarkerWidth, 0), row.epgID, playing().itemID, ink);
    paintLogo(painter, takeLeft(rest, kLogoSize), row.channelID,
              sources().channels.isChannelActive(row.channelID));
    paintTime(painter, rest, row.start, u"HH:mm", ink.secondary);

    QRectF bar({}, kBarSize);
    // The column is 110 + 3 * 12 = 146 pixels wide, so the centred bar has 18 free pixels on
    // either side.
    bar.moveCenter(QRectF(takeRight(rest, int(kBarSize.width()) + 3 * kGap)).center());
    painter.fillPath(roundedRect(bar, bar.height() / 2), withAlpha(ink.secondary, kTrackAlpha));
    const PlayerSettingsVO *settings = list().plrSettings;
    // Without settings there is no server time, and only the empty track is shown.
    if (const double run = settings ? row.progress(settings->serverTime()) : 0; run > 0) {
        bar.setWidth(bar.width() * run);
        // The radius shrinks with a short bar: at 2% it is 2.2 pixels wide and gets a radius of
        // 1.1 instead of 3.
        painter.fillPath(roundedRect(bar, qMin(bar.width(), bar.height()) / 2), ink.accent);
    }

    paintTitle(painter, rest, row.titleOrg, index.row(), state, ink.text);
}

} // namespace orvelin
