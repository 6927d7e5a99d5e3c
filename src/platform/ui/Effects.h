#pragma once

#include <QRect>

#include <chrono>
#include <functional>

class QObject;
class QWidget;

/// Changes over time, driven by the injected clock.
///
/// An effect always reports its end, never from inside the call that started it, and also on a
/// hidden widget. A widget has one effect of each kind: a new one takes over from where the old one
/// stands, and the old one reports its end. Only deleting the widget keeps `done` from being
/// called.
namespace orvelin::Effects {

using Duration = std::chrono::milliseconds;
using Done = std::function<void()>;

inline constexpr Duration kDuration{200};

qreal opacity(const QWidget *widget);
/// Of the widget with all its children. Stops a fade.
void setOpacity(QWidget *widget, qreal opacity);

void fade(QWidget *widget, qreal to, Done done = {}, Duration duration = kDuration);
/// Shows the widget and fades it in from nothing.
void fadeIn(QWidget *widget, Done done = {}, Duration duration = kDuration);
/// Fades the widget out, then hides it and leaves it opaque for its next showing.
void fadeOut(QWidget *widget, Done done = {}, Duration duration = kDuration);

void slide(QWidget *widget, QPoint to, Done done = {}, Duration duration = kDuration);
/// A dimension that is fixed, as a widget in a layout needs it to be, is moved along and stays
/// fixed.
void resize(QWidget *widget, QSize to, Done done = {}, Duration duration = kDuration);

/// Any other change: `step` gets the eased progress, and last of all exactly 1.
void animate(QObject *owner, const QString &kind, std::function<void(qreal)> step, Done done = {},
             Duration duration = kDuration);

bool isPlaying(const QObject *owner);
/// Takes every effect of the owner to its final state now.
void end(QObject *owner);

} // namespace orvelin::Effects
