/*
 * Paints a channel row as a plate with the logo inside it, 5 pixels in from each side, and fades
 * the logo while the list is not in use.
 */
#include "guide_fullscreen/renderers/ComboEPG_Channels_lotra.h"

#include "channels/model/ChannelLineUp.h"
#include "controls/ChannelPainter.h"
#include "skins/Shapes.h"

namespace orvelin {

namespace {

constexpr int kRowHeight = 58;
constexpr QMargins kLogoMargins(5, 5, 5, 5);
constexpr qreal kUnfocusedOpacity = 0.2;

} // namespace

ComboEPG_Channels_lotra::ComboEPG_Channels_lotra(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

void ComboEPG_Channels_lotra::paintRow(QPainter &painter, const QRect &rect,
                                       const QModelIndex &index, RowState state) const
{
    paintPlate(painter, rect, state);
    // Focus on the list lights all its rows; without it, only a selected or hovered row escapes
    // the opacity of 0.2.
    const bool lit = state.selected || state.hovered || state.listFocused;
    const PainterScope scope(painter, lit ? 1 : kUnfocusedOpacity);
    ChannelPainter::paintLogo(
        painter, plateOf(rect) - kLogoMargins,
        index.data(ChannelLineUp::ChannelRole).value<ChannelButton>().buttonSkin);
}

} // namespace orvelin
