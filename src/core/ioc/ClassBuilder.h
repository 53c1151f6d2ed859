#pragma once

#include "core/ioc/ClassFwd.h"
#include "core/ioc/ClassInfo.h"

namespace zoltary {

[[noreturn]] void throwWrongClass(const Object& given, const std::type_info& wanted);

/// A link to the object as a T. An absent object gives an absent link; one of another class is an error.
template <class T>
Link<T> linkAs(Object* object) {
    T* target = dynamic_cast<T*>(object);
    if (object && !target)
        throwWrongClass(*object, typeid(T));
    return {target, object};
}

/// Describes the members of T that a configuration or injection may reach.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    /// The name by which configuration files ask for the class.
    ClassBuilder& named(std::string dottedName) {
        info_.dottedName = std::move(dottedName);
        return *this;
    }

    /// Takes over what Base describes, except its name.
    template <class Base>
    ClassBuilder& extends() {
        const std::string name = info_.dottedName;
        describeWith(&Base::describeClass);
        return named(name);
    }

    /// A Link, text, number or flag that a "property" element sets.
    template <class Member, class Base>
    requires(!std::is_function_v<Member>) ClassBuilder& property(std::string name, Member Base::*member) {
        info_.properties.addItem(std::move(name), [member](Object& owner, const ConfigValue& value) {
            convert(static_cast<T&>(owner).*member, value);
        });
        return *this;
    }

    template <class Value, class Base>
    ClassBuilder& property(std::string name, void (Base::*setter)(Value)) {
        info_.properties.addItem(std::move(name), [setter](Object& owner, const ConfigValue& value) {
            std::remove_cvref_t<Value> converted{};
            convert(converted, value);
            (static_cast<T&>(owner).*setter)(std::move(converted));
        });
        return *this;
    }

    /// A member that inject() fills: with the bean of that id or, without an id, by the member's type.
    template <class Target, class Base>
    ClassBuilder& injected(Link<Target> Base::*member, const std::string& id = {}) {
        MethodInfo& method = info_.annotated.emplace_back(DeclaredType::of<Target>(), "Inject");
        if (!id.empty())
            method.tagArgs.addItem("id", id);
        method.assign = [member](Object& owner, Object* value) {
            static_cast<T&>(owner).*member = linkAs<Target>(value);
        };
        return *this;
    }

    /// For "init-method" and "describeEvent".
    template <class Result, class Base>
    ClassBuilder& operation(std::string name, Result (Base::*member)()) {
        return add(std::move(name), {.call = [member](Object& owner) { (static_cast<T&>(owner).*member)(); },
                                     .asHandler = handlerOf(member)});
    }

    /// For "describeEvent".
    template <std::derived_from<Event> Kind, class Base>
    ClassBuilder& operation(std::string name, void (Base::*member)(const Kind&)) {
        return add(std::move(name), {.asHandler = handlerOf(member)});
    }

    /// For "lookup-method".
    template <class Target, class Base>
    ClassBuilder& operation(std::string name, void (Base::*member)(Link<Target>)) {
        return addLookup<Target>(std::move(name), member);
    }

    template <class Target, class Base>
    ClassBuilder& operation(std::string name, void (Base::*member)(Target*)) {
        return addLookup<Target>(std::move(name), member);
    }

private:
    template <class Describer>
    void describeWith(void (*describe)(ClassBuilder<Describer>&)) {
        ClassBuilder<Describer> builder(info_);
        describe(builder);
    }

    template <class Plain>
    static void convert(Plain& member, const ConfigValue& value) {
        Cast::assign(member, value);
    }

    template <class Target>
    static void convert(Link<Target>& member, const ConfigValue& value) {
        member = linkAs<Target>(&Cast::toObject(value));
    }

    template <class Member>
    static auto handlerOf(Member member) {
        return [member](Object& owner) { return Handler(&static_cast<T&>(owner), member); };
    }

    template <class Target, class Member>
    ClassBuilder& addLookup(std::string name, Member member) {
        return add(std::move(name), {.callWith = [member](Object& owner, Object* argument) {
                       (static_cast<T&>(owner).*member)(linkAs<Target>(argument));
                   }});
    }

    ClassBuilder& add(std::string name, Operation operation) {
        info_.operations.addItem(std::move(name), std::move(operation));
        return *this;
    }

    ClassInfo& info_;
};

/// Examines T: its own describeClass(), else that of its nearest base, else nothing.
template <class T>
ClassInfo examineClass() {
    ClassInfo info;
    ClassBuilder<T> builder(info);
    if constexpr (requires { T::describeClass(builder); })
        T::describeClass(builder);
    else if constexpr (requires { &T::describeClass; })
        builder.template extends<T>();
    return info;
}

} // namespace zoltary
