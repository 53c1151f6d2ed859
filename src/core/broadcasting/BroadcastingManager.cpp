/*
 * Keeps the scopes of the bus by name and forwards subscribing, unsubscribing and dispatching to
 * the one that is named. All three look it up through scopeNamed(), which throws for an unknown
 * name, so a scope has to be registered before its first use.
 */
#include "core/broadcasting/BroadcastingManager.h"

#include "platform/events/Errors.h"

namespace zoltary {

BroadcastingManager& BroadcastingManager::instance() {
    // Created on first use and never deleted, so it can still be reached while static objects are
    // destroyed at exit.
    static BroadcastingManager& manager = *new BroadcastingManager;
    return manager;
}

void BroadcastingManager::registerScope(std::shared_ptr<EventBroadcaster> broadcaster) {
    scopes_.addItem(broadcaster->scope, broadcaster);
}

void BroadcastingManager::addListener(std::string_view scope, std::string_view type, Handler handler,
                                      int priority) {
    scopeNamed(scope).addEventListener(type, std::move(handler), priority);
}

void BroadcastingManager::removeEventListener(std::string_view scope, std::string_view type,
                                              const Handler& handler) {
    scopeNamed(scope).removeEventListener(type, handler);
}

void BroadcastingManager::dispatch(std::string_view scope, const BusEvent& event) {
    scopeNamed(scope).dispatchEvent(event);
}

EventBroadcaster& BroadcastingManager::scopeNamed(std::string_view scope) {
    // The map gives a pointer to the stored shared pointer, hence the double dereference below.
    const auto* found = scopes_.getItem(scope);
    if (!found)
        throw Error("Broadcasting scope " + std::string(scope) + ", is not defined");
    return **found;
}

} // namespace zoltary
