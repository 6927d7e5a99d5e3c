/*
 * Sends made-up keys through the listeners and tells whether a widget takes typing; neither
 * function keeps state.
 */
#include "platform/ui/Keys.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orvelin::Keys {

KeyEvent send(QWidget *target, KeyEvent::Type type, Key key)
{
    KeyEvent event(type, key);
    KeyListeners::bubble(target, event);
    return event;
}

bool isTextEntry(const QWidget *widget)
{
    // The casts yield null for a null widget, which therefore ends at false, as a read-only entry
    // does.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *area = qobject_cast<const QPlainTextEdit *>(widget))
        return !area->isReadOnly();
    if (const auto *area = qobject_cast<const QTextEdit *>(widget))
        return !area->isReadOnly();
    return false;
}

} // namespace orvelin::Keys
