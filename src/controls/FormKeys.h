#pragma once

#include "platform/ui/Key.h"

#include <initializer_list>

class QAbstractButton;

/// The key rules that most forms share.
namespace orvelin::FormKeys {

enum class OtherKeyUps { Stop, Pass };

/// The release of Enter clicks each of these buttons, unless that Enter went down elsewhere, and
/// goes no further.
void clickOnEnter(std::initializer_list<QAbstractButton *> buttons,
                  OtherKeyUps others = OtherKeyUps::Stop);

constexpr bool isCloseKey(Key key)
{
    return key == Key::Back || key == Key::Escape || key == Key::Search || key == Key::Menu;
}

} // namespace orvelin::FormKeys
