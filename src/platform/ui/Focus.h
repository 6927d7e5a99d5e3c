#pragma once

#include <QList>

class QWidget;

/// The keyboard focus of the current stage. It is kept while the window is inactive, and stays on a
/// widget that is hidden or disabled. Without a stage these functions do nothing.
///
/// A stop of the focus order is a visible, enabled widget whose focus policy has Qt::TabFocus. The
/// order is that of the layouts, then that of creation; it wraps within the pop-up.
namespace orvelin::Focus {

QWidget *current();

/// Any widget can be given the focus, even a disabled one and whatever its policy. Prefer this to
/// QWidget::setFocus(), which has no effect on a widget that is not shown yet.
void set(QWidget *widget);

/// Whether the focus is on the widget or inside it.
bool isWithin(const QWidget *widget);

/// Whether the widget holds the focus and is to show it.
bool isShownOn(const QWidget *widget);

/// The stop after or before `from`; null when there is none.
QWidget *after(QWidget *from);
QWidget *before(QWidget *from);

void next();
void previous();

/// Puts the listed children of `container`, or widgets deeper inside it, first and in this order.
void setOrder(QWidget *container, const QList<QWidget *> &order);

/// The indicator is the ring that a control's style names as its "focusSkin". The arrow keys and
/// Tab show it, a mouse press hides it.
void showIndicator();
void hideIndicator();

} // namespace orvelin::Focus
