/*
 * Puts timers on the injectable Clock: starting hands it a deadline, uptime plus interval, and
 * stopping withdraws the timer from it.
 */
#include "platform/base/Timer.h"

#include <algorithm>

namespace orvelin {

Timer::Timer(QObject *parent)
    : QObject(parent)
{}

Timer::Timer(Kind kind, Duration interval, std::function<void()> action)
    : m_kind(kind)
{
    setInterval(interval);
    connect(this, &Timer::timeout, this, std::move(action));
}

Timer::~Timer()
{
    stop();
}

void Timer::singleShot(Duration delay, QObject *owner, std::function<void()> action)
{
    auto *timer = new Timer(owner);
    timer->setSingleShot(true);
    // Deletion waits for the event loop, so the action connected next still runs.
    connect(timer, &Timer::timeout, timer, &QObject::deleteLater);
    connect(timer, &Timer::timeout, owner, std::move(action));
    timer->start(delay);
}

void Timer::setInterval(Duration interval)
{
    m_interval = std::max(interval, 0ms);
}

void Timer::start()
{
    stop();
    Clock::current().schedule(*this, Clock::uptime() + m_interval);
}

void Timer::start(Duration interval)
{
    setInterval(interval);
    start();
}

void Timer::stop()
{
    // Cancels on the clock that holds the timer, which need not be the current one.
    if (m_clock)
        m_clock->cancel(*this);
}

} // namespace orvelin
