/*
 * Runs tasks in due order as the clock is moved, skipping those whose owner has gone.
 */
#include "standin/rules/world/Scheduler.h"

#include <algorithm>

namespace standin {

void Scheduler::after(Millis delay, std::weak_ptr<void> owner, Task task) {
    entries_.emplace(now_ + delay, Entry{std::move(owner), std::move(task)});
}

void Scheduler::advanceTo(Millis moment) {
    while (!entries_.empty() && entries_.begin()->first <= moment) {
        // Taken out first, so the task may schedule others, even ones due within this call.
        auto entry = entries_.extract(entries_.begin());
        now_ = std::max(now_, entry.key());
        if (!entry.mapped().owner.expired())
            entry.mapped().task();
    }
    now_ = std::max(now_, moment);
}

void Timer::start(Millis delay, Scheduler::Task task) {
    // Letting go of the old token expires the task still waiting.
    pending_ = std::make_shared<char>();
    due_ = scheduler_.now() + delay;
    scheduler_.after(delay, pending_, std::move(task));
}

} // namespace standin
