#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QIcon>

class QPainter;

/// Glyphs of the Material Icons font, by their names there: "search", "play_arrow".
namespace orvelin::Icons {

/// The largest square that fits, centred in `rect`.
void paint(QPainter &painter, const QRectF &rect, QAnyStringView name, const QColor &color);

/// Sharp at any size. Without a colour it takes that of the pen it is painted with (a Button's
/// text colour), or the theme's text colour when it is asked for a pixmap.
QIcon glyph(QAnyStringView name, const QColor &color = {});

} // namespace orvelin::Icons
