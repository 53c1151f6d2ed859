#pragma once

#include "platform/events/Object.h"

#include <typeinfo>

namespace zoltary {

[[noreturn]] void throwAbsent(const std::type_info& type);

/// A link that does not own: to a bean, a field's owner, a seat's user. It turns absent when its target is
/// destroyed, and following an absent link throws. The target's class need be complete only where it is set.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(T* target) : Link(target, target) {}
    Link(const std::shared_ptr<T>& target) : Link(target.get()) {}
    /// For a target known by an interface; `object` is the same thing seen as an Object.
    Link(T* target, const Object* object)
        : target_(target), alive_(object ? object->lifetime() : Lifetime()) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (alive_.expired())
            throwAbsent(typeid(T*));
        return *target_;
    }

private:
    T* target_ = nullptr;
    Lifetime alive_;
};

} // namespace zoltary
