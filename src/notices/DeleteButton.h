/*
 * Fixes at compile time the look of a focusable 20 by 20 picture button.
 */
#pragma once

#include "controls/PictureButtons.h"

namespace orvelin {

namespace PictureSpecs {
inline constexpr Spec kDelete{.size = {20, 20}, .glyph = "delete", .focusable = true};
} // namespace PictureSpecs

using DeleteButton = PictureButtonOf<PictureSpecs::kDelete>;

} // namespace orvelin
