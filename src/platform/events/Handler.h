#pragma once

#include "platform/events/Event.h"
#include "platform/events/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace zoltary {

/// What runs on an event: an owner with one of its member functions, or with a lambda. The function takes
/// nothing, or the event as its own class. It is never run once the owner is gone.
///
/// Two handlers are the same when owner and member function are; a lambda is like no other handler.
class Handler {
public:
    template <class Owner, class Base, class Result, class... Argument>
    Handler(Owner* owner, Result (Base::*member)(Argument...))
        : Handler(owner, [owner, member](Argument... event) { (owner->*member)(event...); }) {
        static_assert(sizeof member <= sizeof identity_);
        std::memcpy(identity_.data(), &member, sizeof member);
    }

    template <class Function>
    requires std::is_class_v<Function> Handler(const Object* owner, Function function)
        : owner_(owner), alive_(owner->lifetime()), call_(adapt(std::move(function), &Function::operator())) {
    }

    // Defined apart, like those of the other classes that every file includes, to keep the build quick.
    Handler(const Handler&);
    Handler(Handler&&) noexcept;
    Handler& operator=(const Handler&);
    Handler& operator=(Handler&&) noexcept;
    ~Handler();

    void operator()(const Event& event) const;
    bool operator==(const Handler& other) const;
    bool isExpired() const { return alive_.expired(); }
    /// Whether another handler can be the same as this one: lambdas never are.
    bool hasIdentity() const { return identity_ != Identity{}; }

private:
    using Call = std::function<void(const Event&)>;
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class Function, class Result>
    static Call adapt(Function function, Result (Function::*)() const) {
        return [function = std::move(function)](const Event&) { function(); };
    }

    template <class Function, class Result, class Kind>
    static Call adapt(Function function, Result (Function::*)(const Kind&) const) {
        return [function = std::move(function)](const Event& event) {
            function(dynamic_cast<const Kind&>(event));
        };
    }

    const Object* owner_;
    Lifetime alive_;
    Call call_;
    Identity identity_{};
};

} // namespace zoltary
