#pragma once

#include "core/collections/SimpleMap.h"
#include "core/utils/Cast.h"
#include "platform/events/Handler.h"

#include <typeindex>
#include <vector>

namespace zoltary {

/// The declared type of a member: a class or an interface.
struct DeclaredType {
    template <class T>
    static DeclaredType of() {
        return {&typeid(T), std::is_abstract_v<T> || !std::is_base_of_v<Object, T>,
                [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
    }

    const std::type_info* info;
    bool isInterface;
    bool (*accepts)(Object*);
};

/// One annotated member.
struct MethodInfo {
    DeclaredType methodType;
    std::string metaType;
    SimpleMap<std::string> tagArgs;
    std::function<void(Object& owner, Object* value)> assign;
};

/// An operation as a configuration may use it. Only the forms that its signature allows are set.
struct Operation {
    std::function<void(Object& owner)> call;
    std::function<void(Object& owner, Object* argument)> callWith;
    std::function<Handler(Object& owner)> asHandler;
};

/// What the container knows of a class.
struct ClassInfo {
    /// "core.net::ConnectionManager", from the dotted name.
    std::string qualifiedName() const;

    std::string dottedName;
    std::function<std::shared_ptr<Object>()> create;
    SimpleMap<std::function<void(Object& owner, const ConfigValue& value)>> properties;
    SimpleMap<Operation> operations;
    std::vector<MethodInfo> annotated;
};

} // namespace zoltary
