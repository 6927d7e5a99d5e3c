#pragma once

#include <QSize>

#include <functional>
#include <optional>

/// Makes the interface's scale factor Qt's device pixel ratio. Both functions are for the time
/// before the application object exists.
namespace orvelin::Scale {

struct Screen
{
    /// In physical pixels.
    QSize size;
    /// What the desktop already scales by.
    qreal desktopRatio = 1;
};

struct Result
{
    /// In physical pixels.
    QSize screen;
    qreal factor = 1;

    /// The screen in stage units.
    QSize stageSize() const { return (QSizeF(screen) / factor).toSize(); }
};

using Rule = std::function<qreal(QSize screen)>;

/// Asks a short-lived application object. Where there is no display it ends the program with one
/// line that says so, and status 1.
Screen readScreen();

/// Sets QT_SCALE_FACTOR so that one stage unit is rule(screen) physical pixels. `window`, when
/// given, counts as the screen. Without a rule the factor is 1 and the desktop's own scaling stays.
Result apply(const Screen &screen, const Rule &rule, std::optional<QSize> window = std::nullopt);

/// Keeps the desktop's own scaling, and below a `factor` of 1 draws that much smaller still.
/// `window`, when given, is in the desktop's pixels and counts as the screen.
Result reduce(const Screen &screen, qreal factor, std::optional<QSize> window = std::nullopt);

} // namespace orvelin::Scale
