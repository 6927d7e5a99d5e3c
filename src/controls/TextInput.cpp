/*
 * Lets an edit happen, then keeps or reverts it, and paints an error frame over the field. event()
 * compares the text around QLineEdit's own handling and raises change() for what the limits
 * permit. editText() goes past those limits.
 */
#include "controls/TextInput.h"

#include "controls/FieldEditing.h"
#include "platform/ui/Style.h"

#include <QPainter>

namespace orvelin {

TextInput::TextInput(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(false);
    FieldEditing::followFocus(this);
}

void TextInput::setErrorTip(const QString &text)
{
    setErrorTipOnly(text);
    // The earlier style name is not kept, so an empty text gives the valid style instead of
    // bringing the former one back.
    Style::setName(this, text.isEmpty() ? "validTextInputStyle" : "invalidTextInputStyle");
}

void TextInput::setErrorTipOnly(const QString &text)
{
    setToolTip(text);
    if (std::exchange(m_hasErrorTip, !text.isEmpty()) != m_hasErrorTip)
        update();
}

void TextInput::editText(const QString &text)
{
    // setText() leaves the caret at the end, so it needs no move here.
    setText(text);
    emit change();
}

bool TextInput::event(QEvent *event)
{
    if (!FieldEditing::mayEdit(*event))
        return QLineEdit::event(event);

    const QString before = text();
    const int caret = cursorPosition();
    const bool handled = QLineEdit::event(event);
    if (text() == before)
        return handled;

    if (m_limits.permit(before, text())) {
        emit change();
    } else {
        // Text first, then caret: setText() would move the caret to the end. It also clears the
        // undo history.
        setText(before);
        setCursorPosition(caret);
    }
    return handled;
}

void TextInput::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_hasErrorTip)
        return;
    // Drawn over whatever frame the field's style gives, so that it shows in every theme.
    const qreal radius = Style::of(this).number("cornerRadius", 3);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::global().color("errorColor", Qt::red), 1));
    // A pen 1 wide straddles its path. With a width of 100 the path runs from 0.5 to 99.5, so the
    // stroke fills the outermost pixels; without the inset half of it would fall outside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace orvelin
