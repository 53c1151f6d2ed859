#include "platform/events/Handler.h"

namespace zoltary {

Handler::Handler(const Handler&) = default;
Handler::Handler(Handler&&) noexcept = default;
Handler& Handler::operator=(const Handler&) = default;
Handler& Handler::operator=(Handler&&) noexcept = default;
Handler::~Handler() = default;

void Handler::operator()(const Event& event) const {
    if (isExpired())
        return;
    const auto owner = owner_->keepAlive();
    call_(event);
}

bool Handler::operator==(const Handler& other) const {
    // A new object may have the address of a dead one.
    return owner_ == other.owner_ && hasIdentity() && identity_ == other.identity_ && !isExpired() &&
           !other.isExpired();
}

} // namespace zoltary
