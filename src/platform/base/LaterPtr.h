#pragma once

#include <QObject>

#include <memory>

namespace orvelin {

struct DisconnectAndDeleteLater
{
    void operator()(QObject *object) const
    {
        object->disconnect();
        object->deleteLater();
    }
};

/// Owns a parentless object that may be dropped inside one of its own signals. Once dropped it is
/// heard no more, and it is deleted when control returns to the event loop.
template <typename T>
using LaterPtr = std::unique_ptr<T, DisconnectAndDeleteLater>;

template <typename T, typename... Args>
LaterPtr<T> makeLater(Args &&...args)
{
    return LaterPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace orvelin
