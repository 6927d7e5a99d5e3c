#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QObject>

#include <functional>

namespace orvelin {

/// A timer on the injectable Clock, used like QTimer. It repeats unless told otherwise, and may be
/// stopped, restarted or destroyed inside its own timeout.
class Timer final : public QObject
{
    Q_OBJECT

public:
    using Duration = Clock::Duration;
    enum Kind { Repeating, SingleShot };

    explicit Timer(QObject *parent = nullptr);
    /// A stopped timer that is ready to start: `Timer m_poll{Timer::Repeating, 300ms, [this] {…}};`
    Timer(Kind kind, Duration interval, std::function<void()> action);
    ~Timer() override;

    /// Calls `action` once after `delay`, unless `owner` is destroyed first. A delay of 0 means the
    /// next turn of the event loop.
    static void singleShot(Duration delay, QObject *owner, std::function<void()> action);

    void setSingleShot(bool singleShot) { m_kind = singleShot ? SingleShot : Repeating; }
    bool isSingleShot() const { return m_kind == SingleShot; }
    /// Takes effect at the next start or repetition.
    void setInterval(Duration interval);
    Duration interval() const { return m_interval; }
    bool isActive() const { return m_clock != nullptr; }

    /// Starts the timer, from the beginning if it is running.
    void start();
    void start(Duration interval);
    void stop();

signals:
    void timeout();

private:
    friend class Clock;

    Kind m_kind = Repeating;
    Duration m_interval{0};
    Clock *m_clock = nullptr;
    Clock::Slot m_slot;
};

} // namespace orvelin
