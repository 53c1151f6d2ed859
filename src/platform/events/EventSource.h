#pragma once

#include "platform/events/Handler.h"

#include <map>
#include <string>
#include <vector>

namespace zoltary {

/// An object that others subscribe to by event type. Listeners run synchronously, higher priority first and
/// then in order of subscription, as they stood when delivery began. What a listener throws reaches the
/// sender.
class EventSource : public Object {
public:
    EventSource();
    ~EventSource() override;

    /// Subscribing the same handler again changes nothing.
    void addEventListener(std::string_view type, Handler handler, int priority = 0);
    void removeEventListener(std::string_view type, const Handler& handler);
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(const Event& event);
    void dispatchEvent(std::string_view type) { dispatchEvent(Event(type)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventSource* bubbleTarget() const { return nullptr; }

private:
    struct Listener {
        Handler handler;
        int priority;
    };
    /// The listeners of one type. Those whose owner is gone are dropped once the list has doubled, so that
    /// subscribing stays cheap when thousands listen to one type.
    struct Subscribers {
        std::vector<Listener> listeners;
        size_t pruneAt = 16;
    };

    void deliver(const Event& event);

    std::map<std::string, Subscribers, std::less<>> listeners_;
};

} // namespace zoltary
