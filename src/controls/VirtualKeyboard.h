#pragma once

#include "controls/KeyboardFrame.h"

namespace orvelin {

/// The full on-screen keyboard. Tool tips are off while one is open.
class VirtualKeyboard final : public KeyboardFrame
{
    Q_OBJECT

public:
    VirtualKeyboard();

    /// `control` is a TextInput, a TextArea or a JexCombobox; once it is gone, neither callback is
    /// called. A font size of 0 or less keeps the default. The Execute key runs its action, once,
    /// and then closes the keyboard.
    void initKeyboard(int fontSize, QWidget *control, const QString &caption, bool password = false,
                      Callback afterKey = {}, const QString &executeLabel = {},
                      Callback executeAction = {});
};

} // namespace orvelin
