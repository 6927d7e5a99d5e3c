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
    Timer::singleShot(30s, &beat, [&] { Timer::singleShot(5s, &beat, note); });
    clock.advance(50s);

    EXPECT_THAT(times, ElementsAre(20'000, 35'000, 40'000));
    EXPECT_EQ(Clock::now().time(), QTime(12, 0, 50));
}

TEST(Timers, DieWithTheirOwnerEvenWhenDueTogether)
{
    ManualClock clock;
    auto owner = std::make_unique<QObject>();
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

TEST(Timers, WithALeewayFireEarlyAtAWakeUpThatComesAnywayAndKeepTheirBeat)
{
    ManualClock clock;
    const auto start = Clock::uptime();
    std::vector<int> beats;
    std::vector<int> strict;
    Timer beat(Timer::Repeating, 25ms,
               [&] { beats.push_back(int((Clock::uptime() - start).count())); });
    beat.setLeeway(12ms);
    Timer exact(Timer::Repeating, 25ms,
                [&] { strict.push_back(int((Clock::uptime() - start).count())); });
    beat.start();
    exact.start();

    // A wake-up that comes anyway: 10 ms before the beat is due, then 20 ms before.
    clock.advance(15ms);
    Clock::foldTimers();
    clock.advance(15ms);
    Clock::foldTimers();
    // No wake-up comes: each fires at its own time.
    clock.advance(70ms);

    EXPECT_THAT(beats, ElementsAre(15, 50, 75, 100));
    EXPECT_THAT(strict, ElementsAre(25, 50, 75, 100));
}

TEST(Timers, FoldedFireEachOnceAndNotWhenAnEarlierOneStoppedThem)
{
    ManualClock clock;
    int firstFired = 0;
    Timer second(Timer::SingleShot, 30ms, [] { FAIL(); });
    Timer first(Timer::Repeating, 20ms, [&] {
        ++firstFired;
        second.stop();
    });
    for (Timer *timer : {&first, &second}) {
        // Longer than the interval: the tick that follows the folded one is not folded with it.
        timer->setLeeway(40ms);
        timer->start();
    }
    Clock::foldTimers();
    EXPECT_EQ(firstFired, 1);
    // On its beat, from the time when it was due.
    clock.advance(39ms);
    EXPECT_EQ(firstFired, 1);
    clock.advance(1ms);
    EXPECT_EQ(firstFired, 2);
}

} // namespace
} // namespace orvelin::test
