#pragma once

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <map>
#include <optional>

class QTimer;

namespace orvelin {

class Timer;

/// The one source of time, which also fires every Timer. Each thread runs on the system's clock
/// unless a test has put another in its place.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock &current();

    /// The local date and time. It jumps when the user sets the device's clock.
    static QDateTime now();
    static qint64 msecsSinceEpoch();
    /// Time since an arbitrary moment. It never jumps: use it to measure intervals.
    static Duration uptime();

protected:
    Clock() = default;

    /// Makes `clock` this thread's clock, null the system's. Returns the one it replaces.
    static Clock *install(Clock *clock);

    virtual Duration wallTime() const = 0;
    virtual Duration steadyTime() const = 0;
    /// Whether time passes by itself, so that waiting for a timer is worth while.
    virtual bool runsByItself() const { return true; }

    std::optional<Duration> nextDueTime() const;
    /// Fires the timers that are due, but none that they start in turn.
    void fireDueTimers();
    /// Has the event loop wake this clock for its next timer.
    void armWaker();

private:
    friend class Timer;

    /// Timers that are due together fire in the order in which they were started.
    using Slot = std::pair<Duration, quint64>;

    void schedule(Timer &timer, Duration due);
    void cancel(Timer &timer);

    std::map<Slot, Timer *> m_timers;
    quint64 m_nextSerial = 0;
    QPointer<QTimer> m_waker;
    /// When the waker goes off, while it runs.
    Duration m_wakerDue{};
};

} // namespace orvelin
