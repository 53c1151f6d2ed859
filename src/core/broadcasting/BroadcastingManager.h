#pragma once

#include "core/broadcasting/BusEvents.h"
#include "core/collections/SimpleMap.h"
#include "platform/events/EventSource.h"

namespace zoltary {

/// One scope of the bus.
class EventBroadcaster : public EventSource {
public:
    explicit EventBroadcaster(std::string scope) : scope(std::move(scope)) {}

    const std::string scope;
};

class BroadcastingManager {
public:
    static BroadcastingManager& instance();

    /// Replaces a scope of the same name, together with its subscribers.
    void registerScope(std::shared_ptr<EventBroadcaster> broadcaster);

    void addListener(std::string_view scope, std::string_view type, Handler handler, int priority = 0);
    void removeEventListener(std::string_view scope, std::string_view type, const Handler& handler);
    void dispatch(std::string_view scope, const BusEvent& event);

private:
    EventBroadcaster& scopeNamed(std::string_view scope);

    SimpleMap<std::shared_ptr<EventBroadcaster>> scopes_;
};

} // namespace zoltary
