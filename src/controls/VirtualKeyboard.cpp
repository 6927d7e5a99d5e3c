#include "controls/VirtualKeyboard.h"

namespace orvelin {

VirtualKeyboard::VirtualKeyboard()
    : KeyboardFrame(KeyboardLayout::full())
{}

void VirtualKeyboard::initKeyboard(int fontSize, QWidget *control, const QString &caption,
                                   bool password, Callback afterKey, const QString &executeLabel,
                                   Callback executeAction)
{
    if (Stage *stage = Stage::current()) {
        stage->toolTips().setEnabled(false);
        connect(&stage->popUps(), &PopUpStack::removed, this, [stage] {
            stage->toolTips().setEnabled(
                std::ranges::none_of(stage->popUps().all(), [](QWidget *popUp) {
                    return qobject_cast<VirtualKeyboard *>(popUp) != nullptr;
                }));
        });
    }

    key(KeyboardLayout::Execute)
        ->setText(executeLabel.isEmpty() ? qtTrId("vk.close") : executeLabel);
    bind({.fontSize = fontSize,
          .control = control,
          .caption = caption,
          .masking = password ? Masking::Delayed : Masking::None,
          .afterKey = std::move(afterKey),
          .execute = std::move(executeAction)});
}

} // namespace orvelin
