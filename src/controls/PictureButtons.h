/*
 * Turns a table of constants into distinct button classes, one for each row. PictureButtonOf
 * passes its row to the PictureButton constructor, and the aliases at the end give the classes the
 * names that screens use. A new shared button needs a row and an alias. The inline constants are
 * single objects across the program, so an alias means the same type wherever this header is
 * included.
 */
#pragma once

#include "controls/PictureButton.h"

/// The picture buttons that several screens share.
namespace orvelin {

/// Gives a row of the table a class of its own.
template <const PictureButton::Spec &spec>
class PictureButtonOf final : public PictureButton
{
public:
    // The row is a template argument by reference, since a Spec holds a pointer to a string
    // literal and could not be passed by value.
    explicit PictureButtonOf(QWidget *parent = nullptr)
        : PictureButton(spec, parent)
    {}
};

namespace PictureSpecs {

using enum Picture::Tone;
using Spec = PictureButton::Spec;

// clang-format off
//                                     size      glyph            over     down     disabled selected focusable
inline constexpr Spec kKeyboard      {{30, 20}, "keyboard",      Lit,     Lit,     Faint,   Enabled, true};
inline constexpr Spec kClose         {{20, 20}, "close",         Lit,     Lit,     Faint,   Enabled, false};
// Pressing goes back to Enabled, so the plate shown under the pointer disappears while the button
// is down. Chosen gives a selected button its own plate.
inline constexpr Spec kSearch        {{25, 25}, "search",        Lit,     Enabled, Faint,   Chosen,  true};
inline constexpr Spec kSearchCurrent {{25, 25}, "manage_search", Lit,     Enabled, Faint,   Chosen,  true};
inline constexpr Spec kRefresh       {{25, 25}, "refresh",       Lit,     Enabled, Faint,   Chosen,  true};
// With Enabled in the disabled column, the button looks the same when it is disabled.
inline constexpr Spec kMenu          {{50, 50}, "menu",          Lit,     Lit,     Enabled, Enabled, false};
inline constexpr Spec kHelp          {{18, 18}, "help_outline",  Lit,     Lit,     Faint,   Enabled, false};
inline constexpr Spec kSetup         {{50, 50}, "settings",      Lit,     Lit,     Enabled, Enabled, false};
inline constexpr Spec kBigMenu       {{60, 60}, "menu",          Lit,     Enabled, Enabled, Enabled, false};
inline constexpr Spec kBigSetup      {{70, 70}, "settings",      Lit,     Enabled, Enabled, Enabled, false};
inline constexpr Spec kBigClose      {{50, 50}, "close",         Lit,     Enabled, Faint,   Enabled, false};
inline constexpr Spec kBigLeft       {{46, 70}, "chevron_left",  Lit,     Enabled, Enabled, Enabled, false};
inline constexpr Spec kBigRight      {{46, 70}, "chevron_right", Lit,     Enabled, Enabled, Enabled, false};
// No tone here is Lit, so the pointer changes nothing; only disabling shows, as a fainter glyph.
inline constexpr Spec kLeft          {{10, 20}, "chevron_left",  Enabled, Enabled, Faint,   Enabled, false};
inline constexpr Spec kRight         {{10, 20}, "chevron_right", Enabled, Enabled, Faint,   Enabled, false};
inline constexpr Spec kInfo          {{50, 50}, "info",          Enabled, Enabled, Faint,   Enabled, false};
// clang-format on

} // namespace PictureSpecs

using VirtualKeyboardButton = PictureButtonOf<PictureSpecs::kKeyboard>;
using CloseButton = PictureButtonOf<PictureSpecs::kClose>;
using SearchButton = PictureButtonOf<PictureSpecs::kSearch>;
using SearchCurrentButton = PictureButtonOf<PictureSpecs::kSearchCurrent>;
using RefreshButton = PictureButtonOf<PictureSpecs::kRefresh>;
using MenuButton = PictureButtonOf<PictureSpecs::kMenu>;
using HelpButton = PictureButtonOf<PictureSpecs::kHelp>;
using SetupButton = PictureButtonOf<PictureSpecs::kSetup>;
using MenuButtonPlain2 = PictureButtonOf<PictureSpecs::kBigMenu>;
using SetupBigPlain2 = PictureButtonOf<PictureSpecs::kBigSetup>;
using CloseBigPlain2 = PictureButtonOf<PictureSpecs::kBigClose>;
using NavButtonLeftBigPlain = PictureButtonOf<PictureSpecs::kBigLeft>;
using NavButtonRightBigPlain = PictureButtonOf<PictureSpecs::kBigRight>;
using NavButtonLeft = PictureButtonOf<PictureSpecs::kLeft>;
using NavButtonRight = PictureButtonOf<PictureSpecs::kRight>;
using InfoButton = PictureButtonOf<PictureSpecs::kInfo>;

} // namespace orvelin
