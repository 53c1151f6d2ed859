#pragma once

#include "platform/time/Clock.h"

namespace zoltary {

/// A timer that can be stopped and started again. Keep it as a member: it stops when it is destroyed.
class Timer : public Object {
public:
    enum class Mode { Once, Repeating };

    Timer(Mode mode, double delay, Handler onTick) : mode_(mode), delay_(delay), onTick_(std::move(onTick)) {}
    ~Timer() override { stop(); }

    /// Does nothing while the timer runs.
    void start();
    void restart();
    void stop();
    bool running() const { return ticket_.has_value(); }

    /// In milliseconds. A new delay counts from the next start or tick.
    double delay() const { return delay_; }
    void setDelay(double delay) { delay_ = delay; }

private:
    void tick(const Event& event);

    Mode mode_;
    double delay_;
    Handler onTick_;
    std::optional<Clock::Ticket> ticket_;
};

} // namespace zoltary
