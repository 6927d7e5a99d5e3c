/*
 * Delivers a key event to the listeners of a widget and then of its ancestors, innermost first,
 * until one stops it. Each widget's listener object is a direct child created on first demand, so
 * bubbling passes over widgets that never asked for one.
 */
#include "platform/ui/KeyListeners.h"

namespace orvelin {
namespace {

KeyListeners *existingListeners(const QWidget *widget)
{
    // A recursive search could return the listeners of a widget further inside.
    return widget->findChild<KeyListeners *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

KeyListeners *KeyListeners::of(QWidget *widget)
{
    KeyListeners *listeners = existingListeners(widget);
    return listeners ? listeners : new KeyListeners(widget);
}

void KeyListeners::bubble(QWidget *target, KeyEvent &event)
{
    event.m_target = target;

    // The way is fixed beforehand, because a listener may close the form it belongs to.
    QList<QPointer<KeyListeners>> way;
    for (const QWidget *widget = target; widget; widget = widget->parentWidget())
        way.append(existingListeners(widget));

    for (const QPointer<KeyListeners> &listeners : std::as_const(way)) {
        // Null either because the widget had no listeners or because an earlier listener destroyed
        // them.
        if (!listeners)
            continue;
        if (event.isDown())
            emit listeners->keyDown(event);
        else
            emit listeners->keyUp(event);
        if (event.isPropagationStopped())
            return;
    }
}

} // namespace orvelin
