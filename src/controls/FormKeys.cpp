#include "controls/FormKeys.h"

#include "platform/ui/Keys.h"

#include <QAbstractButton>

namespace orvelin::FormKeys {

void clickOnEnter(std::initializer_list<QAbstractButton *> buttons, OtherKeyUps others)
{
    for (QAbstractButton *button : buttons) {
        Keys::onUp(button, button, [button, others](KeyEvent &event) {
            const bool enter = event.key() == Key::Enter;
            if (enter || others == OtherKeyUps::Stop) {
                event.stopPropagation();
                event.preventDefault();
            }
            if (enter && !event.wasPressedElsewhere())
                button->click();
        });
    }
}

} // namespace orvelin::FormKeys
