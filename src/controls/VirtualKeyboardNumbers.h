#pragma once

#include "controls/KeyboardFrame.h"

namespace orvelin {

/// The on-screen keypad for PINs.
class VirtualKeyboardNumbers final : public KeyboardFrame
{
    Q_OBJECT

public:
    VirtualKeyboardNumbers()
        : KeyboardFrame(KeyboardLayout::numbers())
    {}

    /// With `hidden` no digit is ever shown. A digit beyond `maxChars` is refused; 0 means no
    /// limit.
    void initKeyboard(int fontSize, QWidget *control, const QString &caption, bool hidden = false,
                      int maxChars = 0)
    {
        bind({.fontSize = fontSize,
              .control = control,
              .caption = caption,
              .masking = hidden ? Masking::Immediate : Masking::None,
              .maxChars = maxChars});
    }
};

} // namespace orvelin
