#pragma once

#include "core/ioc/ClassBuilder.h"

#include <deque>

namespace zoltary {

/// The classes that a configuration may name.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    /// Classes known by the name that their describeClass() gives, else by their bare C++ name.
    template <class... Classes>
    void add() {
        (addClass(typeid(Classes), creatable<Classes>(), ""), ...);
    }

    /// Classes known by the package and their own C++ name, unless their describeClass() names them.
    template <class... Classes>
    void addPackage(const std::string& package) {
        (addClass(typeid(Classes), creatable<Classes>(), package + "."), ...);
    }

    /// Throws ClassReferenceError, with the likely candidates, for a name it does not hold.
    const ClassInfo& classNamed(const std::string& dottedName) const;

private:
    template <class T>
    static ClassInfo creatable() {
        ClassInfo info = examineClass<T>();
        info.create = []() -> std::shared_ptr<Object> { return make<T>(); };
        return info;
    }

    void addClass(const std::type_info& type, ClassInfo info, const std::string& prefix);

    std::deque<ClassInfo> classes_;
};

struct ClassFactory {
    static std::shared_ptr<Object> createClass(const std::string& dottedName) {
        return ClassRegistry::instance().classNamed(dottedName).create();
    }
};

} // namespace zoltary
