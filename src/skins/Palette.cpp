/*
 * Copies the global style's colours into a plain struct, which is a snapshot: one that is kept
 * does not follow a later theme change, so painting code should fetch it anew.
 */
#include "skins/Palette.h"

#include "platform/base/Literals.h"
#include "platform/ui/Style.h"

namespace orvelin {

Palette Palette::current()
{
    const Style style = Style::global();
    // Any name but an exact "lightTheme" leaves isLight false.
    return {
        .surface = style.color("surfaceColor"),
        .raised = style.color("raisedColor"),
        .field = style.color("fieldColor"),
        .control = style.color("controlColor"),
        .over = style.color("overColor"),
        .line = style.color("lineColor"),
        .text = style.color("textColor"),
        .muted = style.color("mutedColor"),
        .accent = style.color("accentColor"),
        .good = style.color("goodColor"),
        .warning = style.color("warningColor"),
        .error = style.color("errorColor"),
        .selection = style.color("selectionColor"),
        .focusFill = style.color("focusFillColor"),
        .focusText = style.color("focusTextColor"),
        .isLight = style.text("cssName") == "lightTheme"_L1,
    };
}

} // namespace orvelin
