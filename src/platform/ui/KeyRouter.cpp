#include "platform/ui/KeyRouter.h"

#include "platform/ui/FocusManager.h"
#include "platform/ui/KeyListeners.h"
#include "platform/ui/Keys.h"

#include <QKeyEvent>

#include <utility>

namespace orvelin {

void KeyRouter::route(QKeyEvent &native)
{
    const bool down = native.type() == QEvent::KeyPress;
    if (!down && native.isAutoRepeat())
        return;

    const bool twin = m_heldRelease.takeTwin(native);
    const Key key = keyOf(native);
    const QPointer<QWidget> target = m_focus.keyTarget();
    if (key != Key::None) {
        const KeyEvent event(down ? KeyEvent::Down : KeyEvent::Up, key,
                             native.modifiers().testFlag(Qt::ShiftModifier),
                             native.isAutoRepeat() || twin);
        if (!down && m_heldRelease.hold(native, [this, event] { route(event); }))
            return;
        if (route(event).isDefaultPrevented() || key == Key::Tab)
            return;
    }

    // A key that has moved the focus has done its work. A read-only text can still be copied.
    if (!target || target != m_focus.current() || !target->isEnabled() || !target->isVisible())
        return;
    if (Keys::isTextEntry(target) || native.matches(QKeySequence::Copy)) {
        // Not through the application, which would offer an unused key to the parents.
        static_cast<QObject *>(target.data())->event(&native);
    }
}

KeyEvent KeyRouter::route(KeyEvent event)
{
    QWidget *target = m_focus.keyTarget();
    const int code = keyCode(event.key());
    if (event.isDown()) {
        if (!event.isAutoRepeat())
            m_pressedOn.insert(code, target);
        if (isArrow(event.key()) || event.key() == Key::Tab)
            m_focus.setIndicatorShown(true);
    } else if (m_pressedOn.contains(code)) {
        event.m_pressedElsewhere = m_pressedOn.take(code) != target;
    }
    if (event.key() == Key::Back)
        return routeBack(event, target);

    KeyListeners::bubble(target, event);

    if (event.isDown() && event.key() == Key::Tab && !event.isDefaultPrevented())
        m_focus.step(!event.shift());
    return event;
}

KeyEvent KeyRouter::raise(KeyEvent event)
{
    const int code = keyCode(event.key());
    if (event.isDown()) {
        m_pressedOn.insert(code, &m_root);
    } else if (m_pressedOn.contains(code)) {
        const QWidget *pressedOn = m_pressedOn.take(code);
        event.m_pressedElsewhere = pressedOn != &m_root && pressedOn != m_focus.keyTarget();
    }
    if (event.key() == Key::Back && !event.isDown())
        return routeBack(event, m_focus.keyTarget());
    KeyListeners::bubble(&m_root, event);
    return event;
}

KeyEvent KeyRouter::routeBack(KeyEvent event, QWidget *target)
{
    // A press that moved the focus within its window has not done the window's work.
    if (event.isDown() && !event.isAutoRepeat()) {
        m_backPressedIn = windowOf(target);
    } else if (!event.isDown()) {
        const QPointer<QWidget> pressedIn = std::exchange(m_backPressedIn, nullptr);
        event.m_pressedElsewhere =
            event.m_pressedElsewhere
            && (!pressedIn || pressedIn->isHidden() || pressedIn != windowOf(target));
    }
    if (!m_back.admits(event)) {
        event.consume();
        return event;
    }
    KeyListeners::bubble(event.isDown() ? target : windowOf(target), event);
    m_back.delivered(event, event.m_stoppedAt && event.m_stoppedAt != &m_root);
    return event;
}

QWidget *KeyRouter::windowOf(QWidget *widget) const
{
    // Qt counts a widget among its own ancestors.
    if (!widget || widget == &m_root || !m_root.isAncestorOf(widget))
        return &m_root;
    while (widget->parentWidget() != &m_root)
        widget = widget->parentWidget();
    return widget;
}

} // namespace orvelin
