#include "platform/base/Clock.h"

#include "platform/base/Literals.h"
#include "platform/base/Timer.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace orvelin {
namespace {

/// QTimer counts in an int; a longer wait is made of several.
constexpr Clock::Duration kLongestWait = 24h;

class SystemClock final : public Clock
{
    Duration wallTime() const override { return Duration(QDateTime::currentMSecsSinceEpoch()); }

    Duration steadyTime() const override
    {
        return duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

thread_local Clock *installedClock = nullptr;

} // namespace

Clock::~Clock()
{
    for (const auto &[slot, timer] : m_timers)
        timer->m_clock = nullptr;
    delete m_waker;
}

Clock &Clock::current()
{
    thread_local SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch());
}

qint64 Clock::msecsSinceEpoch()
{
    return current().wallTime().count();
}

Clock::Duration Clock::uptime()
{
    return current().steadyTime();
}

Clock *Clock::install(Clock *clock)
{
    return std::exchange(installedClock, clock);
}

std::optional<Clock::Duration> Clock::nextDueTime() const
{
    if (m_timers.empty())
        return std::nullopt;
    return m_timers.begin()->first.first;
}

void Clock::fireDueTimers()
{
    const Slot end{steadyTime(), m_nextSerial};
    while (!m_timers.empty() && m_timers.begin()->first < end) {
        Timer &timer = *m_timers.begin()->second;
        const Duration due = timer.m_slot.first;
        cancel(timer);
        if (!timer.isSingleShot()) {
            // A repeating timer keeps its beat, but does not make up for ticks that it missed.
            const Duration next = due + timer.interval();
            schedule(timer, next > end.first ? next : end.first + timer.interval());
        }
        emit timer.timeout();
    }
    armWaker();
}

void Clock::armWaker()
{
    const std::optional<Duration> due = nextDueTime();
    if (!due)
        return;
    const Duration wait = std::clamp(*due - steadyTime(), 0ms, kLongestWait);
    if (wait > 0ms && !runsByItself())
        return;

    if (!m_waker) {
        m_waker = new QTimer(QAbstractEventDispatcher::instance());
        m_waker->setSingleShot(true);
        m_waker->setTimerType(Qt::PreciseTimer);
        m_waker->callOnTimeout([this] { fireDueTimers(); });
    }
    // Each start takes the event loop's timer out and puts it in again; a repeating timer that
    // comes first again after it fires would otherwise do so twice at each tick.
    const Duration wakerDue = steadyTime() + wait;
    if (m_waker->isActive() && m_wakerDue == wakerDue)
        return;
    m_wakerDue = wakerDue;
    m_waker->start(wait);
}

void Clock::schedule(Timer &timer, Duration due)
{
    timer.m_clock = this;
    timer.m_slot = {due, m_nextSerial++};
    const auto entry = m_timers.emplace(timer.m_slot, &timer).first;
    if (entry == m_timers.begin())
        armWaker();
}

void Clock::cancel(Timer &timer)
{
    m_timers.erase(timer.m_slot);
    timer.m_clock = nullptr;
}

} // namespace orvelin
