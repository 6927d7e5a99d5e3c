/*
 * Checks the order, ownership and stopping of timers, mostly on a clock that the tests move by
 * hand, so that fifty seconds pass without waiting; the last test runs on the system clock.
 */
#include "platform/base/Timer.h"
#include "support/base/ManualClock.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;

TEST(Timers, FireInOrderEachAtItsOwnTime)
{
    ManualClock clock;
    const auto start = Clock::uptime();
    std::vector<int> times;
    const auto note = [&] { times.push_back(int((Clock::uptime() - start).count())); };

    Timer beat(Timer::Repeating, 20s, note);
    beat.start();
    // The inner timer starts at 30 s and is due at 35 s, between the beats at 20 s and 40 s. The
    // beat at 60 s lies beyond the advance.
    Timer::singleShot(30s, &beat, [&] { Timer::singleShot(5s, &beat, note); });
    clock.advance(50s);

    EXPECT_THAT(times, ElementsAre(20'000, 35'000, 40'000));
    EXPECT_EQ(Clock::now().time(), QTime(12, 0, 50));
}

TEST(Timers, DieWithTheirOwnerEvenWhenDueTogether)
{
    ManualClock clock;
    auto owner = std::make_unique<QObject>();
    // Destroys the owner while the second timer is due at the same moment, so that one must be
    // dropped.
    Timer::singleShot(1s, owner.get(), [&] { owner.reset(); });
    Timer::singleShot(1s, owner.get(), [] { FAIL(); });
    clock.advance(1s);
    EXPECT_EQ(owner, nullptr);
}

TEST(Timers, ZeroDelayMeansTheNextTurnOfTheEventLoop)
{
    ManualClock clock;
    QObject owner;
    bool fired = false;
    Timer::singleShot(0ms, &owner, [&] { fired = true; });
    EXPECT_FALSE(fired);
    settle();
    EXPECT_TRUE(fired);
}

TEST(Timers, RunOnTheSystemClockWhenAnEarlierOneIsStopped)
{
    Timer stopped(Timer::SingleShot, 1ms, [] { FAIL(); });
    Timer beat;
    SignalLog ticks(&beat, &Timer::timeout);
    stopped.start();
    beat.start(5ms);
    stopped.stop();
    EXPECT_TRUE(waitFor([&] { return ticks.count() >= 3; }));
}

} // namespace
} // namespace orvelin::test
