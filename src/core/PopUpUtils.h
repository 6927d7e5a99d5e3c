#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

/// Questions to the pop-up stack of the current stage. Without a stage there are no pop-ups.
namespace orvelin::PopUpUtils {

/// From the bottom to the top.
QList<QWidget *> getAllPopups(bool onlyVisible = false);
bool hasVisiblePopups();
/// The visible pop-up on top, or null. A caption counts as part of the picture and is never it.
QWidget *getTopMostPopup();

/// Removes the hidden ones too. Those returned are deleted when control returns to the event loop.
QList<QWidget *> closeAllPopups();
/// Does nothing for null, or for a pop-up that has been removed already.
void removePopUp(QWidget *popUp);

/// "ControlMenu"; empty for null.
QString className(const QWidget *popUp);

/// Where a widget lies in the middle of the stage; nothing when it is not on the stage.
std::optional<QPoint> centeredPosition(const QWidget *widget);

} // namespace orvelin::PopUpUtils
