#pragma once

#include "controls/ChannelButton.h"
#include "platform/ui/Skin.h"

#include <QColor>

/// Draws a channel's logo, highlight and number badge; always afresh, from the clean logo.
namespace orvelin::ChannelPainter {

struct Look
{
    SkinState state;
    /// The screen that shows the channel is in reorder mode.
    bool moveMode = false;
    /// The logo of a channel that cannot be watched.
    bool grey = false;
    /// Top and bottom; with two colours they replace the usual ones.
    QList<QColor> selectColors;
    QList<QColor> overColors;
};

/// Whether paint() gives the channel a badge, and a highlight in the states that have one.
bool isDecorated(const ChannelButton &channel);

/// Top and bottom colour of the highlight; empty in a state without one.
QList<QColor> highlight(const ChannelButton &channel, const Look &look);

/// In a logo that fills `rect`.
QRectF badgeRect(const QRectF &rect, const ChannelButton &channel);

/// The largest square that fits, centred in `rect`. Scaled pictures are cached.
void paintLogo(QPainter &painter, const QRect &rect, const QIcon &logo, bool grey = false);
void paintBadge(QPainter &painter, const QRectF &rect, const ChannelButton &channel);
void paint(QPainter &painter, const QRect &rect, const ChannelButton &channel, const Look &look);

/// A rounded frame with its filling; the colours carry their opacities.
void drawRoundRectAsFill(QPainter &painter, const QRectF &rect, qreal radius,
                         const QColor &frame = Qt::black, const QColor &fill = Qt::white,
                         qreal thickness = 1);

} // namespace orvelin::ChannelPainter
