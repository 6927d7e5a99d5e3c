#pragma once

#include "platform/ui/KeyListeners.h"

#include <type_traits>
#include <utility>

/// Listening to keys and making them up. On a stage no widget gets Qt's key events, apart from the
/// editing in a text entry; whatever a key does is done by a listener.
///
///     Keys::onDown(this, this, &Login::onKeyDown);
///     Keys::onUp(button, this, [this](KeyEvent &event) { ... });
///
/// The listeners of one widget run in the order of their connection, also while it is hidden or
/// disabled. They lapse with the widget or the receiver.
namespace orvelin::Keys {

namespace detail {

template <typename Receiver, typename Handler>
auto listener(Receiver *receiver, Handler handler)
{
    return [=](KeyEvent &event) mutable {
        if (event.isImmediatePropagationStopped())
            return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (receiver->*handler)(event);
        else
            handler(event);
    };
}

} // namespace detail

template <typename Receiver, typename Handler>
QMetaObject::Connection onDown(QWidget *widget, Receiver *receiver, Handler handler)
{
    return QObject::connect(KeyListeners::of(widget), &KeyListeners::keyDown, receiver,
                            detail::listener(receiver, std::move(handler)));
}

template <typename Receiver, typename Handler>
QMetaObject::Connection onUp(QWidget *widget, Receiver *receiver, Handler handler)
{
    return QObject::connect(KeyListeners::of(widget), &KeyListeners::keyUp, receiver,
                            detail::listener(receiver, std::move(handler)));
}

/// Bubbles a made-up event from `target`, without any default, and returns it as the listeners left
/// it. Stage::sendKey does the same from the focused control.
KeyEvent send(QWidget *target, KeyEvent::Type type, Key key);

/// Whether typing goes into this widget: an editable line or text area.
bool isTextEntry(const QWidget *widget);

} // namespace orvelin::Keys
