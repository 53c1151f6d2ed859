#pragma once

#include "core/broadcasting/BusEvents.h"
#include "platform/events/Handler.h"

namespace zoltary {

// Delivery is synchronous. A scope that the configuration does not declare is an error.

void broadcast(std::string_view scope, const BusEvent& event);
void broadcast(std::string_view scope, std::string_view type);
void describe(std::string_view scope, std::string_view type, Handler handler, int priority = 0);
void undescribe(std::string_view scope, std::string_view type, const Handler& handler);

} // namespace zoltary
