/*
 * Draws a channel's logo over the cell's usual ground and sets the pointer and tool tip of the
 * view as the mouse moves. Painting looks the channel up by the id stored under m_channelIDRole,
 * so a cell follows the model without keeping a record. The mouse side works through an event
 * filter on the viewport, which pointAt then updates.
 */
#include "channels/ChannelLogoRenderer.h"

#include "channels/ControlChannels.h"
#include "controls/ChannelPainter.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace orvelin {
namespace {

constexpr qreal kInactiveOpacity = 0.5;

int leftInset()
{
    return Palette::current().isLight ? 3 : 4;
}

} // namespace

ChannelLogoRenderer::ChannelLogoRenderer(const ControlChannels &channels, int channelIDRole,
                                         QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_channels(channels)
    , m_channelIDRole(channelIDRole)
    , m_view(view)
{
    // Without tracking, moves are reported only while a mouse button is down, and the pointer
    // would not change on hovering.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

void ChannelLogoRenderer::paintLogo(QPainter &painter, const QRect &cell, int channelID) const
{
    const ChannelButton channel = m_channels.getChannelButton(channelID);
    const PainterScope scope(painter, channel.isActive ? 1 : kInactiveOpacity);
    ChannelPainter::paintLogo(painter, {cell.x() + leftInset(), cell.y(), kLogoSize, cell.height()},
                              channel.enabledSkinHiRes, !channel.isActive);
}

void ChannelLogoRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // The base class goes first, as its background and selection would otherwise cover the logo.
    QStyledItemDelegate::paint(painter, option, index);
    if (const QVariant channelID = index.data(m_channelIDRole); channelID.isValid())
        paintLogo(*painter, option.rect, channelID.toInt());
}

QSize ChannelLogoRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The inset counts on both sides: 20 + 2 * 3 = 26 pixels wide in a light palette, 28 in
    // others.
    return {kLogoSize + 2 * leftInset(), kLogoSize};
}

void ChannelLogoRenderer::initStyleOption(QStyleOptionViewItem *option,
                                          const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The cell may also carry display text, which the base class would draw beneath the logo.
    option->text.clear();
}

// The base class would take the viewport for an editor.
bool ChannelLogoRenderer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        pointAt(m_view->indexAt(static_cast<QMouseEvent *>(event)->pos()));
    // The move is only watched, and the view still gets it.
    return false;
}

void ChannelLogoRenderer::pointAt(const QModelIndex &index)
{
    QWidget *viewport = m_view->viewport();
    const QVariant channelID = index.data(m_channelIDRole);
    // The filter sees moves over the whole viewport, so a cell of another delegate is ruled out
    // even if it has an id. Outside the cells the index is invalid and yields no id.
    if (channelID.isValid() && m_view->itemDelegateForIndex(index) == this) {
        viewport->setCursor(Qt::PointingHandCursor);
        viewport->setToolTip(m_channels.getChannelButton(channelID.toInt()).channelName);
    } else {
        // The cursor and tip belong to the viewport, not to a cell, so they would linger after the
        // mouse has left the logo.
        viewport->unsetCursor();
        viewport->setToolTip({});
    }
}

} // namespace orvelin
