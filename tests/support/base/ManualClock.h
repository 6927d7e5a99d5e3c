#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"

#include <QElapsedTimer>

#include <functional>

namespace orvelin::test {

/// The thread's clock while it lives. It stands still until advanced; zero-delay timers still fire
/// on the next turn of the event loop. Make it before the objects under test.
class ManualClock final : public Clock
{
public:
    /// Starts on Friday 15 March 2024 at noon, local time.
    ManualClock();
    explicit ManualClock(const QDateTime &start);
    ~ManualClock() override;

    /// Passes `duration` at once, firing each timer at its own time and delivering events between.
    void advance(Duration duration);
    /// Advances in small steps, giving sockets and the decoder a moment of real time at each, until
    /// `condition` holds. False if it did not within `limit` of this clock's time.
    [[nodiscard]] bool advanceUntil(const std::function<bool()> &condition, Duration limit = 120s,
                                    Duration step = 10ms);

    /// Sets the date and time, as a user would: timers do not notice.
    void setNow(const QDateTime &now);
    /// While running, the clock also follows real time. For tests with a real decoder.
    void setRunning(bool running);

private:
    Duration wallTime() const override { return m_epoch + steadyTime(); }
    Duration steadyTime() const override;
    bool runsByItself() const override { return m_realTime.isValid(); }

    Clock *m_previous = nullptr;
    Duration m_epoch{0};
    Duration m_passed = 1h;
    QElapsedTimer m_realTime;
};

} // namespace orvelin::test
