#pragma once

#include "platform/base/Literals.h"

#include <functional>

namespace orvelin::test {

/// Generous, since it only ever runs out when a test fails.
constexpr std::chrono::milliseconds kPatience = 30s;

/// Runs the event loop until `condition` holds. False if it did not within `limit` of real time.
[[nodiscard]] bool waitFor(const std::function<bool()> &condition,
                           std::chrono::milliseconds limit = kPatience);

/// Delivers what is pending now: posted events, zero-delay timers and deferred deletions.
void settle();

/// Runs the event loop for a stretch of real time, to show that something does not happen.
void runFor(std::chrono::milliseconds duration);

} // namespace orvelin::test
