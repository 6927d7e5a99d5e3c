/*
 * Passes calls on to the focus manager of the current stage, looked up afresh each time, and gives
 * null, false or no effect when there is no stage.
 */
#include "platform/ui/Focus.h"

#include "platform/ui/Stage.h"

namespace orvelin::Focus {
namespace {

FocusManager *manager()
{
    Stage *stage = Stage::current();
    return stage ? &stage->focus() : nullptr;
}

} // namespace

QWidget *current()
{
    return manager() ? manager()->current() : nullptr;
}

void set(QWidget *widget)
{
    if (manager())
        manager()->setCurrent(widget);
}

bool isWithin(const QWidget *widget)
{
    // QWidget::isAncestorOf() counts the widget itself and is false for null, so nothing is within
    // when no widget has the focus.
    return widget && widget->isAncestorOf(current());
}

bool isShownOn(const QWidget *widget)
{
    return widget && manager() && manager()->shownOn() == widget;
}

QWidget *after(QWidget *from)
{
    return manager() ? manager()->neighbour(from, true) : nullptr;
}

QWidget *before(QWidget *from)
{
    return manager() ? manager()->neighbour(from, false) : nullptr;
}

void next()
{
    if (manager())
        manager()->step(true);
}

void previous()
{
    if (manager())
        manager()->step(false);
}

void setOrder(QWidget *container, const QList<QWidget *> &order)
{
    // Needs no stage, for the order is stored on the container.
    FocusManager::setOrder(container, order);
}

void showIndicator()
{
    if (manager())
        manager()->setIndicatorShown(true);
}

void hideIndicator()
{
    if (manager())
        manager()->setIndicatorShown(false);
}

} // namespace orvelin::Focus
