/*
 * Paints a tile in layers, each over the one before: selection or hover, logo, move marker, number
 * badge. The blink is a single phase flag that the timer flips and the painting reads. An event
 * filter on the list starts and stops that timer as the list is shown and hidden.
 */
#include "channels/lists/ChannelList_Channels.h"

#include "channels/model/ChannelLineUp.h"
#include "controls/ChannelPainter.h"
#include "controls/InfoList.h"
#include "platform/ui/Icons.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QEvent>
#include <QPainter>

namespace orvelin {
namespace {

constexpr int kTileWidth = 63;
constexpr int kLogoSize = 55;
constexpr qreal kFrameMargin = 2;
constexpr qreal kFrameRadius = 9;
constexpr qreal kOutline = 1.5;
constexpr qreal kBadgeHeight = 16;

constexpr QRgb kHover = 0xE5E5E5;
constexpr QRgb kMoveMarker = 0xE01B24;
constexpr qreal kHoverOpacity = 0.35;
constexpr qreal kEditFillOpacity = 0.7;
constexpr qreal kMoveMarkerOpacity = 0.8;
constexpr qreal kInactiveFillOpacity = 0.5;
constexpr qreal kInactiveLogoOpacity = 0.3;
constexpr qreal kBadgeOpacity = 0.75;
constexpr qreal kInactiveNumberOpacity = 0.5;

void paintMoveMarker(QPainter &painter, const QRectF &logo)
{
    // The logo lies 2 pixels inside the selection frame, so a radius of 9 - 2 = 7 lets its corners
    // follow those of the frame.
    painter.fillPath(roundedRect(inset(logo, 1), kFrameRadius - kFrameMargin),
                     withAlpha(kMoveMarker, kMoveMarkerOpacity));
    // A quarter off each side leaves the middle half of the logo for the icon.
    Icons::paint(painter, inset(logo, logo.width() / 4), "open_with", Qt::white);
}

void paintBadge(QPainter &painter, const QRectF &logo, const ChannelButton &channel)
{
    // Three digits need more room: 99 gets a badge 28 wide, 100 one of 32.
    const qreal width = channel.shortcutNumber > 99 ? 32 : 28;
    const QRectF badge(logo.topLeft(), QSizeF(width, kBadgeHeight));
    ChannelPainter::drawRoundRectAsFill(painter, badge, 5, QColor(0x4A5568),
                                        withAlpha(Qt::black, kBadgeOpacity), 0.5);

    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(withAlpha(Qt::white, channel.isActive ? 1 : kInactiveNumberOpacity));
    painter.drawText(badge, Qt::AlignCenter, QString::number(channel.shortcutNumber));
}

} // namespace

ChannelList_Channels::ChannelList_Channels(InfoList &list)
    : RowRenderer({kTileWidth, kRowHeight})
    , m_list(list)
{
    // The show and hide events go to the list, not to this renderer.
    list.installEventFilter(this);
}

void ChannelList_Channels::setMovingChannel(std::optional<int> channelID)
{
    m_movingChannelID = channelID;
    restartBlink();
}

void ChannelList_Channels::restartBlink()
{
    // For a hidden list the timer stays off, and the Show event comes back here to start it.
    m_isWhite = true;
    if (m_list.isVisible() && !m_movingChannelID)
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
    // The whole viewport, since a former selection or marker may have to vanish from another tile.
    m_list.viewport()->update();
}

bool ChannelList_Channels::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        restartBlink();
    else if (event->type() == QEvent::Hide)
        m_blinkTimer.stop();
    return false;
}

void ChannelList_Channels::paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                    RowState state) const
{
    const auto channel = index.data(ChannelLineUp::ChannelRole).value<ChannelButton>();
    QRect logo(0, 0, kLogoSize, kLogoSize);
    logo.moveCenter(rect.center());

    // The frame is 55 + 2 * 2 = 59 pixels wide and so fits the tile of 63 by 62.
    paintSelection(painter, inset(logo, -kFrameMargin), channel, state);
    {
        // The block ends the fading before the marker and the badge, which bring their own
        // opacities.
        const PainterScope scope(painter, channel.isActive ? 1 : kInactiveLogoOpacity);
        ChannelPainter::paintLogo(painter, logo, channel.buttonSkin, !channel.isActive);
    }
    if (channel.channelID == m_movingChannelID)
        paintMoveMarker(painter, logo);
    // Zero is a number like any other; a negative one means no badge.
    if (channel.shortcutNumber >= 0)
        paintBadge(painter, logo, channel);
}

void ChannelList_Channels::paintSelection(QPainter &painter, const QRectF &frame,
                                          const ChannelButton &channel, RowState state) const
{
    if (!state.selected && !state.hovered)
        return;

    const PainterScope scope(painter, channel.isActive ? 1 : kInactiveFillOpacity);
    const QPainterPath shape = roundedRect(frame, kFrameRadius);
    // The edit mode comes first, so hovered and selected tiles look alike in it and the phase has
    // no effect.
    if (m_movingChannelID) {
        painter.fillPath(shape, withAlpha(Qt::white, kEditFillOpacity));
    } else if (!state.selected) {
        painter.fillPath(shape, withAlpha(kHover, kHoverOpacity));
    } else if (m_isWhite || !channel.selected) {
        // Also reached in the dark phase when the list's selected row is not the channel marked as
        // `selected`. That row stays white and does not blink.
        painter.fillPath(shape, Qt::white);
    } else {
        // The outline keeps the selection in sight through the dark phase.
        ChannelPainter::drawRoundRectAsFill(painter, frame, kFrameRadius, Palette::current().accent,
                                            Qt::black, kOutline);
    }
}

void ChannelList_Channels::blink()
{
    m_isWhite = !m_isWhite;
    // One tile is enough for a blink, where restartBlink() has to redraw them all.
    m_list.update(m_list.currentIndex());
}

} // namespace orvelin
