#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/CursorStack.h"

#include <QPoint>

class QEvent;
class QWidget;

namespace orvelin {

/// Where a remote control works the screens, the focus is the only highlight. Once enabled, the
/// pointer goes after a while without movement, and every hover state with it; the first movement,
/// press or turn of the wheel brings both back. A busy cursor shows all the same (CursorStack).
/// A touch screen shows no pointer at all: what a tap touches is lit only until it has been
/// handled. The stage hands it the events it sees, of `window` and its widgets.
class IdlePointer final
{
public:
    static constexpr auto kIdleTime = 2s;

    IdlePointer(CursorStack &cursors, QWidget &window);
    ~IdlePointer();
    Q_DISABLE_COPY_MOVE(IdlePointer)

    /// Off at first. Starts the wait anew.
    void setEnabled(bool enabled);
    /// For the rest of the run; it takes the place of the wait.
    void setTouchScreen();
    bool isHidden() const { return m_cursors.isResting(); }

    /// For the events of the window, which sees each of the pointer's once.
    void observeWindow(const QEvent &event);
    /// Whether a widget's event is to be dropped: those that would light it up under a hidden
    /// pointer.
    bool swallows(const QEvent &event) const;

private:
    void observeTouch(const QEvent &event);
    void hide();
    /// With the pointer at this point of the screen.
    void show(QPoint position);
    void enterAt(QPoint position);
    void leaveAll();

    CursorStack &m_cursors;
    QWidget &m_window;
    Timer m_idle;
    /// Lets a tap's press and release reach their widgets before their light goes.
    Timer m_tapEnd;
    bool m_enabled = false;
    bool m_touchScreen = false;
    bool m_touching = false;
    QPoint m_lastPosition;
};

} // namespace orvelin
