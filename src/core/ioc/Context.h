#pragma once

#include "core/ioc/ClassBuilder.h"
#include "core/ioc/Metatags.h"

namespace zoltary {

/// The container of long-lived objects. It owns them for the life of the process; under any one key, a later
/// registration takes the place of an earlier one. Look-ups give null for what is not there.
class Context {
public:
    static Context& instance();

    Context& addObjectToContext(std::shared_ptr<Object> object, const std::string& id = {});

    /// Owns an object that no look-up is to find.
    void keep(std::shared_ptr<Object> object) { unlisted_.push_back(std::move(object)); }

    Object* getObjectById(std::string_view id) const;
    Object* getObjectByType(const std::type_info& type) const;
    Object* getObjectByInterface(const DeclaredType& interface) const;
    Object* getObjectFor(const DeclaredType& type) const;

    /// By its exact class or, for an interface, the object registered last that implements it.
    template <class T>
    Link<T> getObjecByClass() const {
        return linkAs<T>(getObjectFor(DeclaredType::of<T>()));
    }

    template <class T>
    void inject(T& object) {
        processor.process(object, typeid(T), &examineClass<T>);
    }

    Metatags metatags;
    MetatagProcessor processor{*this};

private:
    Context();

    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<std::shared_ptr<Object>> unlisted_;
    SimpleMap<Object*> byId_;
    std::map<std::type_index, Object*> byType_;
};

inline void addToContext(std::shared_ptr<Object> object, const std::string& ident = {}) {
    Context::instance().addObjectToContext(std::move(object), ident);
}

/// Fills the members that T's describeClass() marks as injected.
template <class T>
void inject(T& object) {
    Context::instance().inject(object);
}

template <class T>
Link<T> bean() {
    return Context::instance().getObjecByClass<T>();
}

template <class T>
Link<T> beanById(std::string_view id) {
    return linkAs<T>(Context::instance().getObjectById(id));
}

} // namespace zoltary
