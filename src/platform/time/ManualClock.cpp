/*
 * Drives the shared Clock by hand. The constructor switches it to manual time, and advance() then
 * moves it from one due moment to the next, running the queue at each.
 */
#include "platform/time/ManualClock.h"

#include "platform/events/Errors.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace zoltary {

ManualClock::ManualClock(double wallTime) {
    Clock& clock = Clock::instance();
    // If anything is queued, time goes on from the present, so that the remaining delays keep
    // their length.
    clock.manualNow_ = clock.nextDue() ? clock.now() : 0;
    clock.manualEpoch_ = wallTime - clock.now();
}

void ManualClock::advance(double milliseconds) {
    // Frame lengths such as 1000 / 18 do not add up exactly.
    constexpr double ROUNDING = 1e-6;
    Clock& clock = Clock::instance();
    const double end = clock.now() + milliseconds;
    // Asks again after each round, so handlers scheduled on the way also run if they fall within
    // the stretch.
    for (auto due = clock.nextDue(); due && *due <= end + ROUNDING; due = clock.nextDue()) {
        clock.manualNow_ = std::max(clock.now(), *due);
        clock.runDue();
    }
    // The last handler may have run up to ROUNDING past the end, and time must not go back.
    clock.manualNow_ = std::max(clock.now(), end);
}

void ManualClock::advanceFrames(int count) {
    Clock& clock = Clock::instance();
    if (clock.frameRate() <= 0)
        throw Error("No frames come at a frame rate of 0");
    for (int frame = 0; frame < count; ++frame)
        advance(clock.nextFrame_.first - clock.now());
}

} // namespace zoltary
