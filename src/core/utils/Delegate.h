#pragma once

#include "platform/events/Handler.h"

namespace zoltary {

/// Lets one member function serve many sources: it receives the event, followed by the bound values.
struct Delegate {
    template <class Owner, class Kind, class... Parameters, class... Bound>
    static Handler create(Owner* owner, void (Owner::*member)(const Kind&, Parameters...), Bound... bound) {
        return {owner, [=](const Kind& event) { (owner->*member)(event, bound...); }};
    }
};

} // namespace zoltary
