#pragma once

#include <QSize>

#include <functional>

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

    QSize toDesktop(QSize physical) const { return (QSizeF(physical) / desktopRatio).toSize(); }
    QSize toPhysical(QSize desktop) const { return (QSizeF(desktop) * desktopRatio).toSize(); }
};

struct Result
{
    /// In physical pixels.
    QSize screen;
    /// The window to open, in physical pixels.
    QSize window;
    /// The interface's scale factor, as its screens know it.
    qreal factor = 1;
    /// Physical pixels to a stage unit: Qt's device pixel ratio once this is in force.
    qreal pixelRatio = 1;

    /// The window in whole stage units, which Qt's rounding keeps within `window`.
    QSize stageSize() const;
};

using Rule = std::function<qreal(QSize screen)>;

/// Asks a short-lived application object. Where there is no display it ends the program with one
/// line that says so, and status 1.
Screen readScreen();

/// For a window that fills the screen: one stage unit is rule(screen) physical pixels.
Result fill(const Screen &screen, const Rule &rule);

/// For a window of its own, in physical pixels: keeps the desktop's own scaling, and below a
/// `factor` of 1 draws that much smaller still.
Result reduce(const Screen &screen, qreal factor, QSize window);

/// Sets QT_SCALE_FACTOR so that Qt's device pixel ratio becomes the result's, or clears it where
/// the desktop's own scaling is the result's.
void putInForce(const Screen &screen, const Result &result);

} // namespace orvelin::Scale
