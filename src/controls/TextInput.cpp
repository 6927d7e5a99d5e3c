#include "controls/TextInput.h"

#include "controls/FieldEditing.h"
#include "platform/ui/Style.h"

namespace orvelin {

TextInput::TextInput(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(false);
    FieldEditing::followFocus(this);
}

void TextInput::setErrorTip(const QString &text)
{
    setToolTip(text);
    Style::setName(this, text.isEmpty() ? "validTextInputStyle" : "invalidTextInputStyle");
}

void TextInput::editText(const QString &text)
{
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
        setText(before);
        setCursorPosition(caret);
    }
    return handled;
}

} // namespace orvelin
