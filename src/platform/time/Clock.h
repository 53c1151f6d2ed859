#pragma once

#include "platform/events/EventSource.h"

#include <cstdint>
#include <optional>

namespace zoltary {

/// The one clock that frames, timers, tweens and the wall time read. All times are milliseconds.
class Clock : public EventSource {
public:
    /// Sent once per display frame.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// Sent after every listener of ENTER_FRAME, when the frame is ready to be shown.
    static constexpr std::string_view EXIT_FRAME = "exitFrame";

    using Ticket = std::pair<double, uint64_t>;

    static Clock& instance();

    /// Since the clock was made; never goes back.
    double now() const;
    /// Since the epoch.
    double wallTime() const;

    /// Frames per second. No frames are sent while it is 0, as it is at first.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate);

    Ticket schedule(double delay, Handler handler);
    void cancel(const Ticket& ticket) { queue_.erase(ticket); }

    /// For the event loop: when to call runDue() next, and a notice that this moment came nearer.
    std::optional<double> nextDue() const;
    void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
    /// Runs what is due now, earliest first. What those calls schedule waits for the next round.
    void runDue();

private:
    friend class ManualClock;

    Clock() = default;
    void scheduleFrame();
    void runFrame();

    std::map<Ticket, Handler> queue_;
    uint64_t nextSerial_ = 0;
    std::function<void()> wakeUp_;
    double frameRate_ = 0;
    double lastFrame_ = 0;
    Ticket nextFrame_{-1, 0};
    std::optional<double> manualNow_;
    double manualEpoch_ = 0;
};

/// Runs the handler once after the delay; with 0, as soon as the current call has returned to the platform.
inline void callLater(double delay, Handler handler) {
    Clock::instance().schedule(delay, std::move(handler));
}

} // namespace zoltary
