#pragma once

#include "platform/ui/HeldRelease.h"
#include "platform/ui/KeyEvent.h"

#include <QHash>

namespace orvelin {

class FocusManager;

/// Takes a key to the control that holds the focus, and carries out its default afterwards.
class KeyRouter final
{
public:
    explicit KeyRouter(FocusManager &focus)
        : m_focus(focus)
    {}

    void route(QKeyEvent &native);
    KeyEvent route(KeyEvent event);
    /// Bubbles from `root` alone, as a key that a device raises there. An up whose down went
    /// through the focus to a control that has lost it since counts as pressed elsewhere.
    KeyEvent raise(QWidget &root, KeyEvent event);

private:
    FocusManager &m_focus;
    HeldRelease m_heldRelease;
    QHash<int, QPointer<QWidget>> m_pressedOn;
};

} // namespace orvelin
