#pragma once

#include <QPixmap>
#include <QWidget>

class QGraphicsEffect;
class QGraphicsOpacityEffect;

/// Drawing on a screen of fewer pixels than the stage has units.
///
/// Qt's painter scales by the device pixel ratio only when that is above 1, while widgets take
/// their geometry, clip and backing store at any ratio; below 1 each widget would be drawn too big
/// and cut off by its own clip. These draw through a painter that is scaled by hand instead. At a
/// ratio of 1 or more they leave Qt's own painting as it is.
namespace orvelin::Downscale {

/// Makes the stage, a window, draw itself and all that lies on it this way.
void install(QWidget *stage);
/// Whether `effect` is the stage's own, which draws all that lies on the stage as it is, only
/// scaled to the screen's pixels.
bool scalesOnly(const QGraphicsEffect *effect);
/// An opacity effect that draws its widget this way.
QGraphicsOpacityEffect *makeOpacityEffect(QWidget *widget);
/// A picture of the widget, at the device pixel ratio of its screen, as `QWidget::grab` would
/// give it.
QPixmap picture(QWidget *widget,
                QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren);

} // namespace orvelin::Downscale
