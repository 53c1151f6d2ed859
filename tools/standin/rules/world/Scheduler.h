#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace standin {

// A duration, or a moment counted from the Unix epoch.
using Millis = int64_t;

inline constexpr Millis SECOND = 1000;
inline constexpr Millis MINUTE = 60 * SECOND;
inline constexpr Millis DAY = 24 * 60 * MINUTE;

// The server's time. It moves only when told to.
class Scheduler {
public:
    using Task = std::function<void()>;

    explicit Scheduler(Millis now) : now_(now) {}

    Millis now() const { return now_; }

    // The task is dropped if its owner is gone by then.
    void after(Millis delay, std::weak_ptr<void> owner, Task task);
    // For owners that live as long as the scheduler.
    void after(Millis delay, Task task) { after(delay, forever_, std::move(task)); }

    // Runs each due task at its own moment, so the outcome does not depend on the size of the steps.
    void advanceTo(Millis moment);

private:
    struct Entry {
        std::weak_ptr<void> owner;
        Task task;
    };

    Millis now_;
    std::multimap<Millis, Entry> entries_;
    std::shared_ptr<void> forever_ = std::make_shared<char>();
};

// At most one pending task, which a restart replaces and which ends with the timer.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}

    void start(Millis delay, Scheduler::Task task);
    void stop() { pending_.reset(); }
    Millis due() const { return due_; }

private:
    Scheduler& scheduler_;
    std::shared_ptr<void> pending_;
    Millis due_ = 0;
};

} // namespace standin
