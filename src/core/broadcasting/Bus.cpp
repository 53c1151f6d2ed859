/*
 * Free functions over the one BroadcastingManager, which spare senders and listeners from
 * including it.
 */
#include "core/broadcasting/Bus.h"

#include "core/broadcasting/BroadcastingManager.h"

namespace zoltary {

void broadcast(std::string_view scope, const BusEvent& event) {
    BroadcastingManager::instance().dispatch(scope, event);
}

void broadcast(std::string_view scope, std::string_view type) {
    // The temporary event lives until the call returns, which is long enough because delivery is
    // synchronous.
    broadcast(scope, BusEvent(type));
}

void describe(std::string_view scope, std::string_view type, Handler handler, int priority) {
    BroadcastingManager::instance().addListener(scope, type, std::move(handler), priority);
}

void undescribe(std::string_view scope, std::string_view type, const Handler& handler) {
    BroadcastingManager::instance().removeEventListener(scope, type, handler);
}

} // namespace zoltary
