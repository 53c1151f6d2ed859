/*
 * Holds the described classes and finds them by dotted name in a linear search, where the first of
 * two equal names wins. A failed search collects the classes that share the last part of the name
 * for the error.
 */
#include "core/ioc/ClassRegistry.h"

#include "core/error/ConfigurationErrors.h"
#include "core/utils/DebugText.h"

namespace zoltary {

void throwWrongClass(const Object& given, const std::type_info& wanted) {
    throw Error("Cannot convert " + textFormOf(given) + " to " + simpleTypeName(wanted));
}

std::string ClassInfo::qualifiedName() const {
    const auto dot = dottedName.rfind('.');
    return dot == std::string::npos ? dottedName : std::string(dottedName).replace(dot, 1, "::");
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry& registry = *new ClassRegistry;
    return registry;
}

void ClassRegistry::addClass(const std::type_info& type, ClassInfo info, const std::string& prefix) {
    if (info.dottedName.empty())
        info.dottedName = prefix + simpleTypeName(type);
    // A deque keeps its elements in place as it grows at the end, so references from classNamed()
    // stay valid.
    classes_.push_back(std::move(info));
}

const ClassInfo& ClassRegistry::classNamed(const std::string& dottedName) const {
    // "core.net.Loader" gives ".Loader"; a name without a dot is taken whole, as npos + 1 is 0.
    const std::string ending = "." + dottedName.substr(dottedName.rfind('.') + 1);
    std::string candidates;
    for (const ClassInfo& info : classes_) {
        if (info.dottedName == dottedName)
            return info;
        if (info.dottedName.ends_with(ending))
            candidates += (candidates.empty() ? "" : ", ") + info.qualifiedName();
    }
    throw ClassReferenceError(dottedName, candidates);
}

} // namespace zoltary
