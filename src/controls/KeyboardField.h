#pragma once

#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "platform/ui/Label.h"

#include <functional>

class QGridLayout;

namespace orvelin {

/// A caption, a text field and the button that opens an on-screen keyboard for it. The three
/// widgets and this object are children of the form.
///
/// The keyboard takes its caption from the label, and masking and the keypad's limit from the
/// field. Each of its keys raises the field's change(). A click on the opener opens it; Enter does
/// so once the form has asked for that with FormKeys::clickOnEnter, as Form::addField does.
class KeyboardField final : public QObject
{
    Q_OBJECT

public:
    enum Kind { Full, Letters, Numbers };

    KeyboardField(const QString &caption, Kind kind, QWidget *form);

    /// Fills columns 0 to 2 of a new row.
    void addTo(QGridLayout *grid) const;

    /// 0 or less keeps the keyboard's default.
    void setKeyboardFontSize(int size) { m_fontSize = size; }
    /// The Execute key of the full keyboard.
    void setExecute(const QString &label, std::function<void()> action);
    void openKeyboard();

    QString text() const { return input->text(); }
    /// Of the field and its opener.
    void setEnabled(bool enabled) const;
    /// Of all three.
    void setVisible(bool visible) const;

    Label *const label;
    TextInput *const input;
    VirtualKeyboardButton *const opener;

private:
    Kind m_kind;
    int m_fontSize = 0;
    QString m_executeLabel;
    std::function<void()> m_executeAction;
};

} // namespace orvelin
