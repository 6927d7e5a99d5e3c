#include "platform/ui/IdlePointer.h"

#include "platform/ui/PaintingEvents.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace orvelin {
namespace {

void send(QWidget *widget, QEvent::Type type, QPointF global)
{
    const QPointF local = widget->mapFromGlobal(global);
    const QPointF inWindow = widget->window()->mapFromGlobal(global);
    if (type == QEvent::Enter) {
        QEnterEvent enter(local, inWindow, global);
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
    if (widget->testAttribute(Qt::WA_Hover)) {
        const bool entering = type == QEvent::Enter;
        QHoverEvent hover(entering ? QEvent::HoverEnter : QEvent::HoverLeave, inWindow, global,
                          entering ? QPointF(-1, -1) : local);
        QCoreApplication::sendEvent(widget, &hover);
    }
}

} // namespace

IdlePointer::IdlePointer(CursorStack &cursors, QWidget &window)
    : m_cursors(cursors)
    , m_window(window)
    , m_idle(Timer::SingleShot, kIdleTime, [this] { hide(); })
    , m_tapEnd(Timer::SingleShot, 0ms, [this] {
        m_touching = false;
        leaveAll();
    })
{}

IdlePointer::~IdlePointer()
{
    m_cursors.setResting(false);
}

void IdlePointer::setEnabled(bool enabled)
{
    if (m_touchScreen)
        return;
    m_enabled = enabled;
    if (enabled) {
        m_lastPosition = QCursor::pos();
        m_idle.start();
    } else {
        m_idle.stop();
        show(QCursor::pos());
    }
}

void IdlePointer::setTouchScreen()
{
    m_touchScreen = true;
    m_enabled = false;
    m_idle.stop();
    hide();
}

void IdlePointer::observeWindow(const QEvent &event)
{
    if (m_touchScreen)
        return observeTouch(event);
    if (!m_enabled)
        return;
    QPoint position;
    switch (event.type()) {
    case QEvent::MouseMove:
        position = static_cast<const QMouseEvent &>(event).globalPosition().toPoint();
        // A window that appears or moves under a pointer at rest may be told of it as a move.
        if (std::exchange(m_lastPosition, position) == position)
            return;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        position = static_cast<const QSinglePointEvent &>(event).globalPosition().toPoint();
        break;
    default:
        return;
    }
    show(position);
    m_idle.start();
}

// A tap comes as a press and a release where the finger is, of a pointer that was never seen to
// move there; a finger that slides on is a pointer that moves with a button down.
void IdlePointer::observeTouch(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_tapEnd.stop();
        m_touching = true;
        m_lastPosition = static_cast<const QMouseEvent &>(event).globalPosition().toPoint();
        enterAt(m_lastPosition);
        break;
    case QEvent::MouseMove:
        m_lastPosition = static_cast<const QMouseEvent &>(event).globalPosition().toPoint();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent &>(event).buttons() == Qt::NoButton)
            m_tapEnd.start();
        break;
    default:
        break;
    }
}

bool IdlePointer::swallows(const QEvent &event) const
{
    using enum PaintingEvents::Change;
    return isHidden() && !m_touching
           && PaintingEvents::changesOf(event.type()).testAnyFlags(PointerOver | PointerMove);
}

void IdlePointer::hide()
{
    if (isHidden())
        return;
    m_cursors.setResting(true);
    leaveAll();
}

void IdlePointer::leaveAll()
{
    // Qt keeps the mark of the widgets under the pointer until it leaves them.
    QList<QPointer<QWidget>> marked;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->testAttribute(Qt::WA_UnderMouse))
            marked.append(widget);
    }
    for (const QPointer<QWidget> &widget : marked) {
        if (widget)
            send(widget, QEvent::Leave, m_lastPosition);
    }
}

void IdlePointer::show(QPoint position)
{
    if (!isHidden())
        return;
    m_cursors.setResting(false);
    enterAt(position);
}

void IdlePointer::enterAt(QPoint position)
{
    // What lies there in the window, as Qt finds where to send the window's pointer events, and
    // not through the screens, whose size in units Qt rounds and which need not hold all of it.
    const QPoint local = m_window.mapFromGlobal(position);
    if (!m_window.rect().contains(local))
        return;
    QWidget *touched = m_window.childAt(local);
    // Qt would not tell the widgets that the pointer never left, so they learn it here, the
    // outermost first.
    QList<QPointer<QWidget>> under;
    for (QWidget *widget = touched ? touched : &m_window; widget;
         widget = widget == &m_window ? nullptr : widget->parentWidget()) {
        under.prepend(widget);
    }
    for (const QPointer<QWidget> &widget : under) {
        if (widget && !widget->underMouse())
            send(widget, QEvent::Enter, position);
    }
}

} // namespace orvelin
