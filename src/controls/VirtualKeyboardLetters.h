#pragma once

#include "controls/KeyboardFrame.h"

namespace orvelin {

/// The on-screen keyboard of the letters A to Z.
class VirtualKeyboardLetters final : public KeyboardFrame
{
    Q_OBJECT

public:
    VirtualKeyboardLetters()
        : KeyboardFrame(KeyboardLayout::letters())
    {}

    /// As VirtualKeyboard::initKeyboard, without an Execute key.
    void initKeyboard(int fontSize, QWidget *control, const QString &caption, bool password = false,
                      Callback afterKey = {})
    {
        bind({.fontSize = fontSize,
              .control = control,
              .caption = caption,
              .masking = password ? Masking::Delayed : Masking::None,
              .afterKey = std::move(afterKey)});
    }
};

} // namespace orvelin
