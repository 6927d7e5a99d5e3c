#pragma once

#include <QColor>

namespace orvelin {

/// The colours of the theme in force, for code that paints by hand. Each is the global style
/// property of the same name with "Color" appended.
struct Palette
{
    /// Windows and panels.
    QColor surface;
    /// Groups and rows on a surface.
    QColor raised;
    /// Where text is typed.
    QColor field;
    QColor control;
    /// A control or row under the pointer.
    QColor over;
    QColor line;

    QColor text;
    QColor muted;
    QColor accent;
    QColor good;
    QColor warning;
    QColor error;

    /// The chosen row or tab, while the focus is elsewhere.
    QColor selection;
    /// Whatever Enter would act on is drawn inverted, in these two.
    QColor focusFill;
    QColor focusText;

    /// The global style "cssName" is "lightTheme".
    bool isLight = false;

    static Palette current();
};

} // namespace orvelin
