/*
 * Keeps listeners sorted by type and priority and delivers events to them synchronously.
 * dispatchEvent() first collects the source and, for a bubbling event, its chain of bubble
 * targets, then has deliver() run the listeners of each stop. Listeners may subscribe, unsubscribe
 * or destroy sources meanwhile, so both steps work on copies and check lifetimes.
 */
#include "platform/events/EventSource.h"

#include <algorithm>

namespace zoltary {

EventSource::EventSource() = default;
EventSource::~EventSource() = default;

void EventSource::addEventListener(std::string_view type, Handler handler, int priority) {
    auto& [list, pruneAt] = listeners_[std::string(type)];
    // The next sweep waits until the list is twice what survived: if 10 of 16 remain, it comes at
    // 20; if 5 remain, at 16 again.
    if (list.size() >= pruneAt) {
        std::erase_if(list, [](const Listener& listener) { return listener.handler.isExpired(); });
        pruneAt = std::max<size_t>(16, 2 * list.size());
    }
    // Lambdas skip the scan and are added every time. A handler found here keeps its first
    // priority and place.
    if (handler.hasIdentity() &&
        std::ranges::any_of(list, [&](const Listener& listener) { return listener.handler == handler; }))
        return;
    // Most listeners share one priority and come after those before them.
    const auto place = std::find_if(list.rbegin(), list.rend(), [&](const Listener& other) {
                           return other.priority >= priority;
                       }).base();
    // The search runs from the back, and base() is the place just behind the match. With
    // priorities 5, 0, 0, a new 3 passes both zeros and goes in after the 5.
    list.insert(place, {std::move(handler), priority});
}

void EventSource::removeEventListener(std::string_view type, const Handler& handler) {
    if (const auto found = listeners_.find(type); found != listeners_.end())
        std::erase_if(found->second.listeners,
                      [&](const Listener& listener) { return listener.handler == handler; });
}

bool EventSource::hasEventListener(std::string_view type) const {
    const auto found = listeners_.find(type);
    return found != listeners_.end() && std::ranges::any_of(found->second.listeners, [](const Listener& one) {
               return !one.handler.isExpired();
           });
}

void EventSource::dispatchEvent(const Event& event) {
    // A bubbling event has to go on even with no listener here, since an ancestor may have one.
    if (!event.bubbles && !listeners_.contains(event.type))
        return;

    // The road is fixed and held before any listener runs: a close button removes the window it is on.
    struct Stop {
        EventSource* source;
        // Tells whether a source on the stack or held as a member still exists; for those, hold is
        // empty and cannot keep them.
        Lifetime alive;
        std::shared_ptr<const Object> hold;
    };
    std::vector<Stop> road;
    for (EventSource* source = this; source; source = event.bubbles ? source->bubbleTarget() : nullptr)
        road.push_back({source, source->lifetime(), source->keepAlive()});

    event.target_ = this;
    // Clears what an earlier dispatch of the same event left, so that an event can be sent again.
    event.stopped_ = event.stoppedAtOnce_ = false;
    for (const Stop& stop : road) {
        if (!stop.alive.expired())
            stop.source->deliver(event);
        if (event.stopped_)
            break;
    }
}

void EventSource::deliver(const Event& event) {
    const auto found = listeners_.find(event.type);
    if (found == listeners_.end())
        return;
    // Copied when this stop is reached, because listeners may change the list. One removed during
    // the loop still runs unless its owner is gone; one added to an ancestor before its turn is
    // included.
    const std::vector<Listener> snapshot = found->second.listeners;
    for (const Listener& listener : snapshot) {
        // Set for each listener, as the one before may have dispatched the same event elsewhere.
        event.currentTarget_ = this;
        listener.handler(event);
        if (event.stoppedAtOnce_)
            break;
    }
}

} // namespace zoltary
