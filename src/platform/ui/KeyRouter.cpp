#include "platform/ui/KeyRouter.h"

#include "platform/ui/FocusManager.h"
#include "platform/ui/KeyListeners.h"
#include "platform/ui/Keys.h"

#include <QKeyEvent>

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
    if (takenBeforeAnyControl(event, false))
        return event;
    if (event.isDown()) {
        notePress(event, target);
        if (isArrow(event.key()) || event.key() == Key::Tab)
            m_focus.setIndicatorShown(true);
    } else {
        event.m_pressedElsewhere = takePressElsewhere(event, target);
    }

    KeyListeners::bubble(target, event);

    if (event.isDown() && event.key() == Key::Tab && !event.isDefaultPrevented())
        m_focus.step(!event.shift());
    return event;
}

KeyEvent KeyRouter::raise(KeyEvent event)
{
    if (takenBeforeAnyControl(event, true))
        return event;
    if (event.isDown()) {
        notePress(event, &m_root);
    } else {
        event.m_pressedElsewhere = takePressElsewhere(event, nullptr);
        spendRaisedBack(event);
    }
    KeyListeners::bubble(&m_root, event);
    return event;
}

bool KeyRouter::takenBeforeAnyControl(KeyEvent &event, bool raised)
{
    if (takeForTopLayer(event, raised))
        return true;
    if (event.isDown() && pairsWithSpentBack(event)) {
        event.consume();
        return true;
    }
    return false;
}

void KeyRouter::openLayer(QWidget &layer, std::function<void()> close)
{
    m_layer = &layer;
    m_closeLayer = std::move(close);
}

bool KeyRouter::takeForTopLayer(KeyEvent &event, bool raised)
{
    if ((event.key() != Key::Back && event.key() != Key::Escape) || !m_layer
        || !m_layer->isVisible())
        return false;
    event.consume();
    if (event.isDown())
        return true;
    m_pressedOn.remove(keyCode(event.key()));
    // On a device a Back that closed the layer is spent, with the Back that pairs with it.
    if (raised && event.key() == Key::Back) {
        m_backPaired = false;
        m_spentBackRaised = Clock::uptime();
    }
    m_layer = nullptr;
    // Taken first: closing may open another layer.
    if (const std::function<void()> close = std::exchange(m_closeLayer, nullptr))
        close();
    return true;
}

void KeyRouter::notePress(const KeyEvent &event, QWidget *target)
{
    if (!event.isAutoRepeat())
        m_pressedOn.insert(keyCode(event.key()),
                           {target, windowOf(target), !windowOf(target)->isHidden()});
}

bool KeyRouter::takePressElsewhere(const KeyEvent &up, const QWidget *releasedOn)
{
    const int code = keyCode(up.key());
    if (!m_pressedOn.contains(code))
        return false;
    const Press pressed = m_pressedOn.take(code);
    // A window that a Back opened, or that took the focus meanwhile, is still the one to leave; a
    // window that its press closed is all that this Back does.
    if (up.key() == Key::Back)
        return pressed.windowShown && (!pressed.window || pressed.window->isHidden());
    if (!releasedOn)
        return pressed.target != &m_root && pressed.target != m_focus.keyTarget();
    return pressed.target != releasedOn;
}

bool KeyRouter::pairsWithSpentBack(const KeyEvent &down)
{
    if (down.key() != Key::Back)
        return false;
    // A held Back stays the pair that its first press was.
    m_backPaired = isWithinPairTimeOfSpentBack() || (m_backPaired && down.isAutoRepeat());
    m_spentBackRaised.reset();
    return m_backPaired;
}

void KeyRouter::spendRaisedBack(KeyEvent &up)
{
    if (up.key() != Key::Back)
        return;
    // A device may also raise the release alone, without a press that went on to the focus.
    const bool paired = std::exchange(m_backPaired, false) || isWithinPairTimeOfSpentBack();
    m_spentBackRaised.reset();
    if (paired)
        up.m_pressedElsewhere = true;
    else if (up.m_pressedElsewhere)
        m_spentBackRaised = Clock::uptime();
}

bool KeyRouter::isWithinPairTimeOfSpentBack() const
{
    return m_spentBackRaised && Clock::uptime() - *m_spentBackRaised < kKeyPairTime;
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
