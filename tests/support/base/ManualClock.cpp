/*
 * Keeps time as a stored sum plus, while running, the elapsed real time. Advancing hops from one
 * due timer to the next and delivers events at each stop, so a timer set on the way can still fire
 * within the same span.
 */
#include "support/base/ManualClock.h"

#include "support/base/Wait.h"

#include <QThread>

namespace orvelin::test {

ManualClock::ManualClock()
    : ManualClock(QDateTime(QDate(2024, 3, 15), QTime(12, 0)))
{}

ManualClock::ManualClock(const QDateTime &start)
    : m_previous(install(this))
{
    setNow(start);
}

ManualClock::~ManualClock()
{
    install(m_previous);
}

void ManualClock::advance(Duration duration)
{
    settle();
    const Duration end = steadyTime() + duration;
    for (auto due = nextDueTime(); due && *due <= end; due = nextDueTime()) {
        // From 1000 ms, advancing 50 with timers due at 1020 and 1080 stops at 1020 and ends at
        // 1050. An overdue timer adds nothing, so time never runs back.
        m_passed += std::max(*due - steadyTime(), 0ms);
        fireDueTimers();
        settle();
    }
    m_passed += std::max(end - steadyTime(), 0ms);
    armWaker();
}

bool ManualClock::advanceUntil(const std::function<bool()> &condition, Duration limit,
                               Duration step)
{
    const Duration end = steadyTime() + limit;
    while (!condition()) {
        if (steadyTime() >= end)
            return false;
        QThread::msleep(1);
        advance(step);
    }
    return true;
}

void ManualClock::setNow(const QDateTime &now)
{
    m_epoch = Duration(now.toMSecsSinceEpoch()) - steadyTime();
}

void ManualClock::setRunning(bool running)
{
    // Real time so far goes into the sum before the stopwatch restarts or stops, or it would be
    // lost.
    m_passed = steadyTime();
    if (running)
        m_realTime.start();
    else
        m_realTime.invalidate();
    armWaker();
}

Clock::Duration ManualClock::steadyTime() const
{
    return m_passed + Duration(m_realTime.isValid() ? m_realTime.elapsed() : 0);
}

} // namespace orvelin::test
