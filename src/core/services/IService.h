#pragma once

#include "platform/events/EventSource.h"

namespace zoltary {

/// Marks a bean as a service.
class IService : public EventSource {};

} // namespace zoltary
