/*
 * Lets an edit happen, then judges the result. event() and viewportEvent() both go through
 * watchEdit(), which compares the text before and after and either raises change() or puts the old
 * text back. editText() bypasses the limits and raises change() itself.
 */
#include "controls/TextArea.h"

#include "controls/FieldEditing.h"

namespace orvelin {

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setAcceptDrops(false);
    document()->setDocumentMargin(6);
    FieldEditing::followFocus(this);
}

void TextArea::editText(const QString &text)
{
    setPlainText(text);
    // setPlainText() leaves the caret at the start.
    moveCursor(QTextCursor::End);
    emit change();
}

bool TextArea::event(QEvent *event)
{
    return watchEdit(*event, [&] { return QPlainTextEdit::event(event); });
}

bool TextArea::viewportEvent(QEvent *event)
{
    // Mouse events arrive at the viewport, not in event(), so edits made with the mouse need this
    // second way in.
    return watchEdit(*event, [&] { return QPlainTextEdit::viewportEvent(event); });
}

bool TextArea::watchEdit(const QEvent &event, const std::function<bool()> &deliver)
{
    // Other events skip the two copies of the whole text.
    if (!FieldEditing::mayEdit(event))
        return deliver();

    const QString before = toPlainText();
    const int caret = textCursor().position();
    const bool handled = deliver();
    if (toPlainText() == before)
        return handled;

    if (m_limits.permit(before, toPlainText())) {
        emit change();
    } else {
        // A refused edit raises no change(). The old text also makes the old caret position valid
        // again; a selection that the edit had replaced is not restored, and setPlainText() clears
        // the undo history.
        setPlainText(before);
        QTextCursor cursor = textCursor();
        cursor.setPosition(caret);
        setTextCursor(cursor);
    }
    return handled;
}

} // namespace orvelin
