#pragma once

#include "platform/ui/Key.h"

#include <QPointer>
#include <QWidget>

namespace orvelin {

/// A key going down or coming up, on its way from the focused control through its containers and
/// its pop-up to the stage. A held key gives further downs and one up.
class KeyEvent final
{
public:
    enum Type { Down, Up };

    KeyEvent(Type type, Key key, bool shift = false, bool autoRepeat = false)
        : m_type(type)
        , m_key(key)
        , m_shift(shift)
        , m_autoRepeat(autoRepeat)
    {}

    Type type() const { return m_type; }
    bool isDown() const { return m_type == Down; }
    Key key() const { return m_key; }
    bool shift() const { return m_shift; }
    bool isAutoRepeat() const { return m_autoRepeat; }

    /// Where the event began; null once that widget is gone.
    QWidget *target() const { return m_target; }

    /// True for an up whose down went to another widget, such as the one that opened this form.
    bool wasPressedElsewhere() const { return m_pressedElsewhere; }

    /// The remaining listeners of the present widget still run; its parents' do not.
    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation() { m_stopped = m_stoppedAtOnce = true; }

    /// The defaults are editing (typing included) in a text entry, and Tab's focus move.
    void preventDefault() { m_prevented = true; }

    /// Stops the event at once and prevents its default.
    void consume() { m_stopped = m_stoppedAtOnce = m_prevented = true; }

    bool isPropagationStopped() const { return m_stopped; }
    bool isImmediatePropagationStopped() const { return m_stoppedAtOnce; }
    bool isDefaultPrevented() const { return m_prevented; }

private:
    friend class KeyListeners;
    friend class KeyRouter;

    Type m_type;
    Key m_key;
    bool m_shift;
    bool m_autoRepeat;
    QPointer<QWidget> m_target;
    bool m_pressedElsewhere = false;
    bool m_stopped = false;
    bool m_stoppedAtOnce = false;
    bool m_prevented = false;
};

} // namespace orvelin
