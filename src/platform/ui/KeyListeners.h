#pragma once

#include "platform/ui/KeyEvent.h"

#include <QObject>

namespace orvelin {

/// The point at which one widget's key listeners are connected. Owned by that widget. Use it
/// through the functions of Keys.h.
class KeyListeners final : public QObject
{
    Q_OBJECT

public:
    static KeyListeners *of(QWidget *widget);
    static void bubble(QWidget *target, KeyEvent &event);

signals:
    void keyDown(orvelin::KeyEvent &event);
    void keyUp(orvelin::KeyEvent &event);

private:
    using QObject::QObject;
};

} // namespace orvelin
