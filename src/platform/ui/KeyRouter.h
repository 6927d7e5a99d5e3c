#pragma once

#include "platform/ui/BackGesture.h"
#include "platform/ui/HeldRelease.h"
#include "platform/ui/KeyEvent.h"

#include <QHash>

namespace orvelin {

class FocusManager;

/// Takes a key to the control that holds the focus, and carries out its default afterwards.
///
/// Back is the way out of the window that holds the focus, wherever in it the focus sits: its
/// press goes to the control, for the windows that close as it goes down, and its release to the
/// window itself, past any control that keeps the keys that it does not use. Two Backs in quick
/// succession count as one (BackGesture). A device's remote control delivers its Back the same way.
class KeyRouter final
{
public:
    /// `root` is the stage, whose children are its content and the pop-ups.
    KeyRouter(FocusManager &focus, QWidget &root)
        : m_focus(focus)
        , m_root(root)
    {}

    void route(QKeyEvent &native);
    KeyEvent route(KeyEvent event);
    /// Bubbles from the root alone, as a key that a device raises there; Back's release goes to
    /// the window, as any Back's does. An up whose down went through the focus to a control that
    /// has lost it since counts as pressed elsewhere.
    KeyEvent raise(KeyEvent event);

private:
    KeyEvent routeBack(KeyEvent event, QWidget *target);
    /// The child of the root that holds `widget`: its pop-up, or the content.
    QWidget *windowOf(QWidget *widget) const;

    FocusManager &m_focus;
    QWidget &m_root;
    BackGesture m_back;
    /// The window that the last press of Back went to.
    QPointer<QWidget> m_backPressedIn;
    HeldRelease m_heldRelease;
    QHash<int, QPointer<QWidget>> m_pressedOn;
};

} // namespace orvelin
