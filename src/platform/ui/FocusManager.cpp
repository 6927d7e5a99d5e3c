/*
 * Keeps a record of the focused widget beside Qt's own, because it also lets disabled widgets hold
 * the focus. Changes come from setCurrent(), from events given to observe(), and from
 * adoptQtFocus(), which compares Qt's holder with the one last noted in m_lastQtFocus. They meet
 * in change(), which updates the record, places the ring and emits the signals. The focus order is
 * worked out anew at each step.
 */
#include "platform/ui/FocusManager.h"

#include "platform/ui/FocusRing.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QLayout>

namespace orvelin {
namespace {

using Order = QList<QPointer<QWidget>>;
constexpr char kOrderProperty[] = "focusOrder";

void collect(QWidget *widget, QList<QWidget *> &widgets);

void collect(const QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        collect(item->widget(), widgets);
        collect(item->layout(), widgets);
    }
}

void collect(QWidget *widget, QList<QWidget *> &widgets)
{
    if (!widget || widgets.contains(widget))
        return;
    widgets.append(widget);
    // Listed widgets go first, and the check above keeps each widget at its first place: with a, b
    // and c in the layout and c listed, the order is c, a, b. Listed widgets that were deleted are
    // null and drop out.
    for (const QPointer<QWidget> &listed : widget->property(kOrderProperty).value<Order>())
        collect(listed.data(), widgets);
    collect(widget->layout(), widgets);
    for (QObject *child : widget->children())
        collect(qobject_cast<QWidget *>(child), widgets);
}

/// The ring of a control in a scrolled view is cut off with it.
QWidget *ringHost(QWidget *target, QWidget *scope)
{
    for (QWidget *widget = target->parentWidget(); widget && widget != scope;
         widget = widget->parentWidget()) {
        const auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        if (area && area->viewport() == widget)
            return widget;
    }
    // For the scope itself the ring goes one level up, or it would be a child of the widget it
    // surrounds.
    return target == scope ? scope->parentWidget() : scope;
}

} // namespace

FocusManager::FocusManager(Stage &stage)
    : m_stage(stage)
{}

QWidget *FocusManager::current()
{
    adoptQtFocus();
    return m_current;
}

void FocusManager::setCurrent(QWidget *widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();

    // For null or a disabled widget Qt's holder is cleared, so that the previous one does not keep
    // Qt's focus.
    if (widget && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
    else if (QWidget *holder = m_stage.focusWidget())
        holder->clearFocus();
    // Notes whatever Qt made of this, so that adoptQtFocus() does not take it for a later move and
    // override the record.
    m_lastQtFocus = m_stage.focusWidget();
    change(widget);
}

QWidget *FocusManager::keyTarget()
{
    if (m_stage.isAncestorOf(current()))
        return m_current;
    QWidget *modal = m_stage.popUps().topMostModal();
    return modal ? modal : &m_stage;
}

void FocusManager::setOrder(QWidget *container, const QList<QWidget *> &order)
{
    container->setProperty(kOrderProperty, QVariant::fromValue(Order(order.begin(), order.end())));
}

QWidget *FocusManager::neighbour(QWidget *from, bool forward) const
{
    QWidget *scope = scopeOf(from);
    if (!scope)
        return nullptr;

    QList<QWidget *> widgets;
    collect(scope, widgets);
    const qsizetype count = widgets.size();
    // A widget that is not in the list counts as the scope at index 0, so stepping forward finds
    // the first stop and backward the last.
    const qsizetype start = qMax(widgets.indexOf(from), 0);
    // Goes once round the circle: from index 1 of 5, forward visits 2, 3, 4, 0, 1 and backward 0,
    // 4, 3, 2, 1. The start comes last, so a lone stop is its own neighbour.
    for (qsizetype distance = 1; distance <= count; ++distance) {
        QWidget *widget = widgets[(start + (forward ? distance : count - distance)) % count];
        if (widget != scope && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()
            && widget->isEnabled() && widget->isVisibleTo(scope)) {
            return widget;
        }
    }
    return nullptr;
}

void FocusManager::step(bool forward)
{
    if (QWidget *widget = neighbour(keyTarget(), forward))
        setCurrent(widget);
}

void FocusManager::setIndicatorShown(bool shown)
{
    if (std::exchange(m_indicatorShown, shown) == shown)
        return;
    if (m_current)
        m_current->update();
    placeRing();
    emit shownOnChanged();
}

void FocusManager::observe(QWidget *widget, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::WindowActivate:
        if (widget == &m_stage)
            adoptQtFocus();
        break;
    case QEvent::FocusIn:
        // On activation Qt picks a widget of its own when the holder is hidden.
        m_lastQtFocus = widget;
        // Qt's own pick is noted above but not adopted, so the record keeps its holder.
        if (static_cast<const QFocusEvent &>(event).reason() != Qt::ActiveWindowFocusReason)
            change(widget);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::HideToParent:
        if (widget->isAncestorOf(m_current))
            placeRing();
        break;
    default:
        break;
    }
}

// In an inactive window QWidget::setFocus() sends no event, so it is noticed afterwards.
void FocusManager::adoptQtFocus()
{
    // Null is not adopted: the record stays when Qt has no holder, as with a disabled widget.
    QWidget *holder = m_stage.focusWidget();
    if (holder && holder != m_lastQtFocus) {
        m_lastQtFocus = holder;
        change(holder);
    }
}

void FocusManager::change(QWidget *widget)
{
    // Done before the early return, since the holder may be current already when its pop-up joins
    // the stage.
    if (m_stage.isAncestorOf(widget))
        m_lastOnStage = widget;
    if (m_current == widget)
        return;
    if (m_current)
        m_current->update();
    m_current = widget;
    if (widget)
        widget->update();
    placeRing();
    emit shownOnChanged();
    emit currentChanged(widget);
}

QWidget *FocusManager::scopeOf(QWidget *widget) const
{
    if (widget == &m_stage)
        return m_stage.content();
    // Climbs to the direct child of the stage, which bounds the focus order. A widget outside the
    // stage gives its topmost parent.
    while (widget && widget->parentWidget() && widget->parentWidget() != &m_stage)
        widget = widget->parentWidget();
    return widget;
}

void FocusManager::placeRing()
{
    QWidget *target = shownOn();
    // The first test is also false for null, which guards the two after it.
    if (!m_stage.isAncestorOf(target) || !target->isVisible()
        || !Style::of(target).skin("focusSkin")) {
        if (m_ring)
            m_ring->surround(nullptr);
        return;
    }

    QWidget *host = ringHost(target, scopeOf(target));
    if (m_ring && m_ring->parentWidget() != host) {
        // Deletion waits for the event loop, so the old ring lets go of its target at once.
        m_ring->surround(nullptr);
        std::exchange(m_ring, nullptr)->deleteLater();
    }
    if (!m_ring)
        m_ring = new FocusRing(host);
    m_ring->surround(target);
}

} // namespace orvelin
