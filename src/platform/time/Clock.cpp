/*
 * Keeps time and runs handlers when they fall due. Everything scheduled waits in one queue sorted
 * by due time, from which the event loop takes it through nextDue() and runDue(). Display frames
 * are ordinary entries that schedule their successor. Once `manualNow_` is set, it replaces the
 * system's clocks.
 */
#include "platform/time/Clock.h"

#include "platform/events/Errors.h"

#include <algorithm>
#include <chrono>

namespace zoltary {
namespace {

template <class Source>
double readMilliseconds() {
    return std::chrono::duration<double, std::milli>(Source::now().time_since_epoch()).count();
}

} // namespace

Clock& Clock::instance() {
    static Clock& clock = *new Clock;
    return clock;
}

double Clock::now() const {
    static const double start = readMilliseconds<std::chrono::steady_clock>();
    return manualNow_ ? *manualNow_ : readMilliseconds<std::chrono::steady_clock>() - start;
}

double Clock::wallTime() const {
    return manualNow_ ? manualEpoch_ + *manualNow_ : readMilliseconds<std::chrono::system_clock>();
}

void Clock::setFrameRate(double rate) {
    if (rate == frameRate_)
        return;
    // Frames start from now when they were off. Between two positive rates `lastFrame_` stays, so
    // the next frame is due one new interval after the last.
    if (frameRate_ <= 0)
        lastFrame_ = now();
    frameRate_ = rate;
    scheduleFrame();
}

void Clock::scheduleFrame() {
    cancel(nextFrame_);
    if (frameRate_ > 0)
        nextFrame_ = schedule(lastFrame_ + 1000 / frameRate_ - now(), {this, &Clock::runFrame});
}

void Clock::runFrame() {
    // Counting from when the frame was due holds the rate; frames missed altogether are not made up for.
    const double due = nextFrame_.first;
    // At 20 frames per second, a frame due at 100 and run at 130 is followed by one at 150. If it
    // runs at 160, a whole interval is lost and the next comes at 210.
    lastFrame_ = now() - due < 1000 / frameRate_ ? due : now();
    // Queued before the listeners run, so that a listener can still change or stop the rate.
    scheduleFrame();
    runGuarded([this] { dispatchEvent(ENTER_FRAME); });
    dispatchEvent(EXIT_FRAME);
}

Clock::Ticket Clock::schedule(double delay, Handler handler) {
    // The serial number keeps handlers with the same due time in the order of scheduling.
    const Ticket ticket{now() + std::max(0.0, delay), nextSerial_++};
    const auto entry = queue_.emplace(ticket, std::move(handler)).first;
    if (wakeUp_ && entry == queue_.begin())
        wakeUp_();
    return ticket;
}

std::optional<double> Clock::nextDue() const {
    return queue_.empty() ? std::nullopt : std::optional(queue_.begin()->first.first);
}

void Clock::runDue() {
    // A handler scheduled during this round gets at least this time and this serial, so it is
    // never below the limit.
    const Ticket limit{now(), nextSerial_};
    while (!queue_.empty() && queue_.begin()->first < limit) {
        // Taken out before the call, so the handler is free to change the queue.
        const auto entry = queue_.extract(queue_.begin());
        runGuarded([&] { entry.mapped()(Event("timer")); });
    }
}

} // namespace zoltary
