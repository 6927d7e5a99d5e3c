#pragma once

#include "platform/media/FlvScanner.h"
#include "platform/media/MediaElement.h"

#include <QList>
#include <QSize>

class QColor;

/// FLV bytes for tests.
namespace orvelin::test::flv {

QByteArray header();
QByteArray tag(FlvTag::Type type, std::chrono::milliseconds timestamp, const QByteArray &body);
/// A script tag with a record of one text.
QByteArray script(std::chrono::milliseconds timestamp, const QByteArray &name,
                  const QByteArray &key, const QByteArray &text);
/// Video tags from `second` up to the next one. They hold nothing that could be decoded.
QByteArray blankSecond(int second);

/// Cuts a file into whole tags, one piece a second; the first piece begins with the header.
QList<QByteArray> splitBySecond(const QByteArray &file);

/// Twelve seconds of real H.264 and AAC, whose colour tells the second.
QList<QByteArray> stepsClip();
/// The second of stepsClip() that has this colour, or -1.
int stepsSecond(const QColor &color);

/// Two seconds of real H.264 at 960 x 150, coded without loss, in which each pixel is black or
/// white and unlike its four neighbours; the top left one is black.
QList<QByteArray> checksClip();
/// At each ratio that the tests run at (0.85, 1, 1.28, 1.37, 1.5, 2 and 2.5), a widget of the units
/// nearest this size covers exactly these pixels wherever it begins: each side is a whole number
/// of units, or a fraction of a pixel more that the rounding of its two edges takes away. So a
/// picture of the clip's own size fills it without scaling. At 1.5, 320 x 160 would not: 107 units
/// cover 160 or 161 rows, as they begin. The width is a whole number of the widest blocks in which
/// libmpv may write a row, so that it writes straight into a window of the clip's width.
inline constexpr QSize kChecksSize{960, 150};
/// The same checks at a width that is a whole number of 8 pixels but not of 16, as a window 1400
/// pixels wide has: where libmpv converts a frame of this size without scaling it, it writes each
/// row in blocks that reach past the picture. The size holds at each of those ratios but 2.5.
QList<QByteArray> unevenChecksClip();
inline constexpr QSize kUnevenChecksSize{984, 150};

/// An element that is ready at once and plays what the test appends to its stream.
std::unique_ptr<MediaElement> fedElement();

} // namespace orvelin::test::flv
