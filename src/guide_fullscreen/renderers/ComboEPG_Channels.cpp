/*
 * Paints a channel row in layers: the plate first, then the playing marker at the left, the logo
 * at the right and the number in the space between. Marker and logo are each cut from the
 * rectangle that is left, so the order of these steps sets the layout.
 */
#include "guide_fullscreen/renderers/ComboEPG_Channels.h"

#include "channels/model/ChannelLineUp.h"
#include "controls/ChannelPainter.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {

namespace {

constexpr int kRowHeight = 58;
constexpr int kLogoSize = 46;
constexpr int kLogoMargin = 6;

} // namespace

ComboEPG_Channels::ComboEPG_Channels(InfoList &list, const RowSources &sources)
    : GuideRenderer(list, sources, kRowHeight)
{}

void ComboEPG_Channels::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                 RowState state) const
{
    const auto channel = index.data(ChannelLineUp::ChannelRole).value<ChannelButton>();
    const Ink ink = paintPlate(painter, rect, state);

    QRect rest = plateOf(rect).adjusted(0, 0, -kLogoMargin, 0);
    setPlayingIndicator(painter, takeLeft(rest, kMarkerWidth, -kLogoMargin), channel.channelID,
                        playing().channelID, ink);

    // An inactive channel is dimmed only while the list has the focus, and not when its row is
    // selected or hovered.
    const bool recedes =
        !channel.isActive && state.listFocused && !state.selected && !state.hovered;
    const PainterScope scope(painter, recedes ? kDimmed : groupOpacity(state));
    ChannelPainter::paintLogo(painter, takeRight(rest, kLogoSize), channel.buttonSkin,
                              !channel.isActive);
    // A negative number means that there is none to draw; 0 is drawn.
    if (channel.shortcutNumber >= 0) {
        painter.setPen(ink.secondary);
        painter.drawText(rest.adjusted(0, 0, -kLogoMargin, 0), Qt::AlignVCenter | Qt::AlignRight,
                         QString::number(channel.shortcutNumber));
    }
}

} // namespace orvelin
