/*
 * Runs the Qt event loop by hand, in turns repeated a fixed number of times or until a condition
 * or a real-time limit ends them.
 */
#include "support/base/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace orvelin::test {
namespace {

/// Enough for a chain of steps that each defer the next.
constexpr int kSettlingTurns = 4;

void turn()
{
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly, since processEvents alone can leave them pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        // The condition is tested first, so one that already holds succeeds even with a limit of
        // zero.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        turn();
    }
    return true;
}

void settle()
{
    for (int i = 0; i < kSettlingTurns; ++i)
        turn();
}

void runFor(std::chrono::milliseconds duration)
{
    std::ignore = waitFor([] { return false; }, duration);
}

} // namespace orvelin::test
