#pragma once

class QEvent;
class QWidget;

/// What TextInput and TextArea have in common.
namespace orvelin::FieldEditing {

/// Whether the user can change a field's text through this event.
bool mayEdit(const QEvent &event);

/// Gives the field its "focusFieldTextColor" whenever its skin shows the focus.
void followFocus(QWidget *field);

} // namespace orvelin::FieldEditing
