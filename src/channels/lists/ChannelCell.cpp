/*
 * Paints one cell of the list in two layers: a marker or border around it, then the channel itself
 * through ChannelPainter. Everything comes from the row's data except the channel being moved,
 * whose ID is kept here.
 */
#include "channels/lists/ChannelCell.h"

#include "channels/model/ChannelLineUp.h"
#include "controls/ChannelPainter.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kCellSize = 50;
constexpr qreal kFaintOpacity = 0.4;
constexpr qreal kRadius = 8;
constexpr qreal kMarkerMargin = 3;
constexpr qreal kBorderWidth = 1;
constexpr QRgb kBorder = 0x777777;
constexpr QRgb kMoveMarker = 0xFF0000;

} // namespace

ChannelCell::ChannelCell()
    : RowRenderer({kRowHeight, kRowHeight})
{}

void ChannelCell::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                           RowState state) const
{
    auto channel = index.data(ChannelLineUp::ChannelRole).value<ChannelButton>();
    QRect cell(0, 0, kCellSize, kCellSize);
    cell.moveCenter(rect.center());

    // The negative margin widens the 50-pixel cell to a frame of 56, which still fits the row of
    // 60.
    const QPainterPath frame = roundedRect(inset(cell, -kMarkerMargin), kRadius);
    // Without a moving channel the optional is empty and equals no ID. The marker takes precedence
    // over the border of a lit cell.
    if (channel.channelID == m_movingChannelID) {
        channel.channelStatus = ChannelButton::kStatusMoving;
        painter.fillPath(frame, QColor(kMoveMarker));
    } else if (channel.selected) {
        painter.strokePath(frame, {QColor(kBorder), kBorderWidth});
    }

    ChannelPainter::Look look;
    look.state.phase = state.hovered ? SkinState::Over : SkinState::Up;
    look.state.selected = channel.selected;
    look.moveMode = m_movingChannelID.has_value();
    look.grey = !channel.channelEnabled;
    // Opened after the marker and the border, so those keep their full opacity.
    const PainterScope scope(painter, channel.showNumber ? 1 : kFaintOpacity);
    ChannelPainter::paint(painter, cell, channel, look);
}

} // namespace orvelin
