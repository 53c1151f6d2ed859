#pragma once

#include <memory>

namespace zoltary {

/// Expires when the object that gave it out is destroyed.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that can own a subscription, a timer or a tween; these end when their owner does.
/// An object may live in a shared_ptr, on the stack or as a member.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Lifetime lifetime() const;

    /// Holds a shared object for the length of a call that may drop its last owner. Empty for any other.
    std::shared_ptr<const Object> keepAlive() const { return weak_from_this().lock(); }

protected:
    /// The second phase of construction, in which virtual calls reach the subclass. Run by make().
    virtual void construct() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    mutable std::shared_ptr<const void> lifetime_;
};

/// The one factory of display nodes, components and beans.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    // One control block type serves all classes, which keeps the build far smaller than make_shared would.
    T* object = new T(std::forward<Args>(args)...);
    std::shared_ptr<Object> owner(static_cast<Object*>(object));
    owner->construct();
    return std::shared_ptr<T>(owner, object);
}

/// A further owner of an object that make() made.
template <class T>
std::shared_ptr<T> share(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

} // namespace zoltary
