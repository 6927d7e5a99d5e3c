#include "controls/ChannelPainter.h"

#include "platform/base/Literals.h"
#include "platform/ui/Filters.h"
#include "skins/Shapes.h"

#include <QPaintDevice>
#include <QPainter>

namespace orvelin::ChannelPainter {
namespace {

constexpr QRgb kSelection = 0xFFFFFF;
constexpr QRgb kHover = 0xFFFF99;
constexpr QRgb kMovingSelected = 0xFF8282;
constexpr QRgb kReorderSelected = 0xD8D8D8;
constexpr QRgb kMovingHover = 0xFF0000;

/// The measures below are those of a logo this high.
constexpr qreal kUnitHeight = 50;
constexpr qreal kHighlightRadius = 5;
constexpr qreal kBadgeHeight = 15;
constexpr qreal kBadgeFontSize = 12;

QList<QColor> pair(QRgb usual, const QList<QColor> &styled = {})
{
    return styled.size() >= 2 ? styled : QList<QColor>{usual, usual};
}

} // namespace

bool isDecorated(const ChannelButton &channel)
{
    return channel.showNumber && channel.shortcutNumber >= 0
           && !(channel.isActive && channel.isPreview);
}

QList<QColor> highlight(const ChannelButton &channel, const Look &look)
{
    const bool moving = channel.channelStatus == ChannelButton::kStatusMoving;
    const bool over = look.state.phase == SkinState::Over;
    if (!over && !(look.state.selected && look.state.phase == SkinState::Up))
        return {};

    if (!look.state.selected)
        return moving ? pair(kMovingHover) : pair(kHover, look.overColors);
    if (moving)
        return pair(kMovingSelected);
    if (look.moveMode)
        return pair(kReorderSelected);
    return over ? pair(kHover, look.overColors) : pair(kSelection, look.selectColors);
}

QRectF badgeRect(const QRectF &rect, const ChannelButton &channel)
{
    const qreal scale = rect.height() > 0 ? rect.height() / kUnitHeight : 1;
    const qreal left = channel.osType == "GTV"_L1 ? 1 : 2;
    const qreal top = channel.shortcutNumberPosition == ChannelButton::POS_LOWER_LEFT
                          ? kUnitHeight - kBadgeHeight - 2
                          : 2;
    const qreal width = channel.shortcutNumber > 99 ? 30 : 23;
    return {rect.topLeft() + QPointF(left, top) * scale, QSizeF(width, kBadgeHeight) * scale};
}

void paintLogo(QPainter &painter, const QRect &rect, const QIcon &logo, bool grey)
{
    const int side = qMin(rect.width(), rect.height());
    const QPixmap pixmap = logo.pixmap(QSize(side, side), painter.device()->devicePixelRatio());
    if (pixmap.isNull())
        return;
    QRectF target({}, QSizeF(pixmap.size()).scaled(side, side, Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect).center());

    const PainterScope scope(painter);
    painter.drawPixmap(target, grey ? kGreyFilter.applied(pixmap) : pixmap, pixmap.rect());
}

void paintBadge(QPainter &painter, const QRectF &rect, const ChannelButton &channel)
{
    const QRectF badge = badgeRect(rect, channel);
    const PainterScope scope(painter);
    painter.fillPath(roundedRect(badge, badge.height() / 2),
                     withAlpha(Qt::black, channel.shortcutNumberAlpha));

    QFont font(u"Arial"_s);
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(kBadgeFontSize * badge.height() / kBadgeHeight)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(channel.shortcutNumber));
}

void paint(QPainter &painter, const QRect &rect, const ChannelButton &channel, const Look &look)
{
    const bool decorated = isDecorated(channel);
    if (const QList<QColor> colors = highlight(channel, look); decorated && !colors.isEmpty()) {
        const PainterScope scope(painter);
        painter.fillPath(roundedRect(rect, kHighlightRadius * rect.height() / kUnitHeight),
                         verticalGradient(rect, colors[0], colors[1]));
    }
    paintLogo(painter, rect, channel.enabledSkinHiRes, look.grey);
    if (decorated)
        paintBadge(painter, rect, channel);
}

void drawRoundRectAsFill(QPainter &painter, const QRectF &rect, qreal radius, const QColor &frame,
                         const QColor &fill, qreal thickness)
{
    const QPainterPath inner = roundedRect(inset(rect, thickness), radius - thickness);
    QPainterPath ring = roundedRect(rect, radius);
    ring.addPath(inner);

    const PainterScope scope(painter);
    painter.fillPath(ring, frame);
    painter.fillPath(inner, fill);
}

} // namespace orvelin::ChannelPainter
