/*
 * Runs a handler once or repeatedly through tickets of the shared Clock. `ticket_` is set exactly
 * while a call is pending.
 */
#include "platform/time/Timer.h"

#include <algorithm>

namespace zoltary {

void Timer::start() {
    if (!running())
        ticket_ = Clock::instance().schedule(delay_, {this, &Timer::tick});
}

void Timer::restart() {
    stop();
    start();
}

void Timer::stop() {
    if (ticket_)
        Clock::instance().cancel(*ticket_);
    ticket_.reset();
}

void Timer::tick(const Event& event) {
    const double lateness = Clock::instance().now() - ticket_->first;
    ticket_.reset();
    // Subtracts the lateness to hold the rhythm: with a delay of 100, a tick 30 late is followed
    // by one after 70. Scheduled before the handler runs, so the handler can stop it.
    if (mode_ == Mode::Repeating && !onTick_.isExpired())
        ticket_ = Clock::instance().schedule(std::max(1.0, delay_ - lateness), {this, &Timer::tick});
    // The handler may destroy this timer.
    const Handler onTick = onTick_;
    onTick(event);
}

} // namespace zoltary
