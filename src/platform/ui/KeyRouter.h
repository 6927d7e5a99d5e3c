#pragma once

#include "platform/base/Clock.h"
#include "platform/ui/HeldRelease.h"
#include "platform/ui/KeyEvent.h"

#include <QHash>

#include <functional>
#include <optional>

namespace orvelin {

class FocusManager;

/// Takes a key to the control that holds the focus, and carries out its default afterwards.
///
/// Every key, Back included, bubbles from the control that holds the focus through its containers
/// and its pop-up to the stage, and any of them may keep it. A key does its work once: an up whose
/// down went elsewhere says so (KeyEvent::wasPressedElsewhere), and for Back that means a press
/// that closed its window, which is then the whole of what that Back did. On a device, whose
/// remote raises Back's release on the stage, the Back that pairs with such a Back is spent with
/// it: its press reaches no control, and its release counts as pressed elsewhere too.
///
/// A layer that lies open above every window, such as a combo box's list, is the top: Back and
/// Escape reach no control and no listener while it is shown, and their release closes it alone.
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
    /// Bubbles from the root alone, as a key that a device raises there, whatever has the focus.
    KeyEvent raise(KeyEvent event);

    /// Makes `layer` the top layer while it is shown; `close` runs on the release of Back or
    /// Escape. A later layer takes its place.
    void openLayer(QWidget &layer, std::function<void()> close);

private:
    struct Press
    {
        QPointer<QWidget> target;
        /// Its pop-up, or the content.
        QPointer<QWidget> window;
        /// A key still reaches a hidden window that holds the focus.
        bool windowShown = false;
    };

    void notePress(const KeyEvent &event, QWidget *target);
    /// Whether the event goes to no control at all: it closes the top layer, or it is the press of
    /// a Back that is spent with its pair. `raised` for a key that the device raised on the root.
    bool takenBeforeAnyControl(KeyEvent &event, bool raised);
    /// Consumes Back and Escape while the top layer is open, and closes it on their release.
    /// Answers whether it took the event.
    bool takeForTopLayer(KeyEvent &event, bool raised);
    /// Notes whether `down` is the press of a Back that pairs with a spent one, which then goes
    /// nowhere, and answers it.
    bool pairsWithSpentBack(const KeyEvent &down);
    /// Marks a raised Back's release that pairs with a spent one, and notes one that is spent.
    void spendRaisedBack(KeyEvent &up);
    bool isWithinPairTimeOfSpentBack() const;
    /// Takes the up's press from those noted, and answers whether it went to another widget than
    /// `releasedOn`, or for Back, closed its window. Null for a key raised on the root, which
    /// counts the root and the focus alike.
    bool takePressElsewhere(const KeyEvent &up, const QWidget *releasedOn);
    /// The child of the root that holds `widget`: its pop-up, or the content.
    QWidget *windowOf(QWidget *widget) const;

    FocusManager &m_focus;
    QWidget &m_root;
    HeldRelease m_heldRelease;
    QHash<int, Press> m_pressedOn;
    /// When the release of a Back whose press closed its window was raised.
    std::optional<Clock::Duration> m_spentBackRaised;
    /// The press of the Back that pairs with it has been kept from the controls.
    bool m_backPaired = false;
    QPointer<QWidget> m_layer;
    std::function<void()> m_closeLayer;
};

} // namespace orvelin
