#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/KeyEvent.h"

#include <QHash>

#include <optional>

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

private:
    struct Release
    {
        KeyEvent event;
        quint32 scanCode;
        quint64 timestamp;
    };

    void deliverHeldRelease();

    FocusManager &m_focus;
    std::optional<Release> m_heldRelease;
    Timer m_releaseTimer{Timer::SingleShot, 15ms, [this] { deliverHeldRelease(); }};
    QHash<int, QPointer<QWidget>> m_pressedOn;
};

} // namespace orvelin
