/*
 * Lays out the whole text at each paint and shifts it so that its end, where the caret stands,
 * stays in view. The setters just store the text or the mode; wrapping, scrolling and the caret
 * are worked out while painting.
 */
#include "controls/KeyboardMirror.h"

#include "skins/Palette.h"

#include <QPainter>
#include <QTextLayout>

namespace orvelin {
namespace {

constexpr int kLineHeight = 22;
constexpr int kAreaHeight = 66;
constexpr QMargins kPadding(8, 2, 10, 2);
constexpr int kCaretWidth = 2;

} // namespace

KeyboardMirror::KeyboardMirror(QWidget *parent)
    : QWidget(parent)
{
    setMultiLine(false);
}

void KeyboardMirror::setText(const QString &text)
{
    m_text = text;
    update();
}

void KeyboardMirror::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setFixedHeight(multiLine ? kAreaHeight : kLineHeight);
}

void KeyboardMirror::paintEvent(QPaintEvent *)
{
    const QRect room = rect().marginsRemoved(kPadding);
    QTextOption option;
    option.setWrapMode(m_multiLine ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::NoWrap);
    // The replacement is one character for one, so m_text.size() is still the end position in the
    // layout.
    QTextLayout layout(QString(m_text).replace(u'\n', QChar::LineSeparator), font());
    layout.setTextOption(option);

    QPointF end;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition({0, end.y()});
        // Each pass overwrites this, so after the loop it holds the end of the last line and the
        // total height.
        end = {line.cursorToX(int(m_text.size())), end.y() + line.height()};
    }
    layout.endLayout();

    // Text that fits starts at the left, and longer text moves left: 260 in a room of 200 gives
    // -60. A single line with 4 to spare moves down by 2, while an area starts at the top and
    // scrolls up when too tall.
    const qreal spare = room.height() - end.y();
    const QPointF origin = room.topLeft()
                           + QPointF(qMin(0.0, room.width() - end.x()),
                                     m_multiLine || spare < 0 ? qMin(0.0, spare) : spare / 2);
    QPainter painter(this);
    // The clip is wider by the caret, which would otherwise vanish when it stands at the right
    // edge.
    painter.setClipRect(room.adjusted(0, 0, kCaretWidth, 0));
    layout.draw(&painter, origin);
    painter.setPen(Palette::current().accent);
    layout.drawCursor(&painter, origin, int(m_text.size()), kCaretWidth);
}

} // namespace orvelin
