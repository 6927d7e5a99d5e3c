#pragma once

#include "platform/base/Literals.h"

namespace orvelin::GuideDelays {

/// A channel or date is loaded once the selection has rested on it this long.
inline constexpr auto SELECTION_TIMER_PAUSE = 600ms;
inline constexpr auto TIMER_PAUSE_SHORT = 210ms;
inline constexpr auto TIMER_PAUSE_LONG = 530ms;
inline constexpr auto TIMER_PAUSE_INIT = 1000ms;

} // namespace orvelin::GuideDelays
