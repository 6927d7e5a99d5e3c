#pragma once

#include <QSize>

/// Makes the interface's scale factor Qt's device pixel ratio, before the application object
/// exists.
///
/// Three units meet here. A physical pixel is one of the screen's own. A desktop pixel is what the
/// desktop's own scaling makes of them: Qt's unit before the program sets a factor of its own. A
/// stage unit is the unit of every widget of the program. Sizes that come from outside, the
/// screen's and the one on the command line, are in physical pixels.
namespace orvelin::Scale {

struct Screen
{
    /// In physical pixels.
    QSize size;
    /// Physical pixels to a desktop pixel: what the desktop already scales by.
    qreal desktopRatio = 1;

    /// Unrounded: a screen of 1366 pixels at 1.5 is 910.67 desktop pixels wide.
    QSizeF toDesktop(QSize physical) const { return QSizeF(physical) / desktopRatio; }
    QSize toPhysical(QSize desktop) const { return (QSizeF(desktop) * desktopRatio).toSize(); }
};

struct Result
{
    /// What counts as the screen, in physical pixels.
    QSize screen;
    /// The window to open, in physical pixels.
    QSize window;
    /// The window in whole stage units, which Qt makes exactly `window` again.
    QSize stage;
    /// Physical pixels to a stage unit: Qt's device pixel ratio once this is in force.
    qreal pixelRatio = 1;
    /// Physical pixels to a desktop pixel, as the screen has it.
    qreal desktopRatio = 1;
    /// The interface's scale factor, as its screens know it: desktop pixels to a stage unit, as
    /// asked. The stage's own ratio differs from it by less than a unit or two across the window,
    /// so that a page with room keeps a factor of exactly 1.
    qreal factor = 1;
};

/// Asks a short-lived application object, once. Where there is no display it ends the program
/// with one line that says so, and status 1.
Screen readScreen();

/// A stage of whole units for `window`, in physical pixels, at `pixelRatio` physical pixels to a
/// unit: the stage nearest the window's size in units, no smaller than `least`, that some ratio
/// near the one asked for turns into exactly the window's pixels and the window's pixels back into,
/// under Qt's rounding; and of those ratios the nearest. Rarely is it `pixelRatio` itself: 1366
/// pixels at 768 / 562.5 are 1000.49 units, which Qt would draw 1365 pixels wide.
Result fit(const Screen &screen, QSize window, qreal pixelRatio, QSize least = {});

/// Sets QT_SCALE_FACTOR so that Qt's device pixel ratio becomes the result's, or clears it where
/// the desktop's own scaling is the result's.
void putInForce(const Result &result);

} // namespace orvelin::Scale
