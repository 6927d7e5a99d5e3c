#pragma once

#include "controls/KeyboardLayout.h"

#include <QString>

class QWidget;

namespace orvelin {
class TextInput;
}

/// Working forms as a viewer with a remote control does.
namespace orvelin::test {

/// With arrows and Enter on the on-screen keyboard that is on top. Lower case only.
void typeOnScreen(const QString &text);
void pressOnScreen(KeyboardLayout::Role role);

/// The caption of the button that has the focus; empty when no button has it.
QString focusedCaption();

/// The form's text fields from the top.
QList<TextInput *> fieldsOf(const QWidget *form);
/// Puts the texts into them, as an on-screen keyboard would.
void fill(const QWidget *form, const QStringList &texts);
/// Focuses the form's button or check box of that caption and presses Enter.
void pressButton(const QWidget *form, const QString &caption);

} // namespace orvelin::test
