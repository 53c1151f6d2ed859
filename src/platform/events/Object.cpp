/*
 * Hands out weak references to a token that the object owns.
 */
#include "platform/events/Object.h"

namespace zoltary {

Lifetime Object::lifetime() const {
    // Made on first request, so an untracked object costs no allocation.
    if (!lifetime_)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

} // namespace zoltary
