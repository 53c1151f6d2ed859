/*
 * Error types for faults in a configuration, each putting the element, class or subject concerned
 * into its message and letting a catcher tell the cases apart by type.
 */
#pragma once

#include "platform/events/Errors.h"

namespace zoltary {

// The inherited constructors accept a ready message; the factory fixes the wording for a bean
// without a class.
class BeanError : public Error {
public:
    using Error::Error;

    static BeanError beanClassNotDefinedError(const std::string& element) {
        return BeanError("Class not defined for bean " + element);
    }
};

class ClassReferenceError : public Error {
public:
    // An empty hint leaves the suggestion out; otherwise the message ends with the hint as given.
    ClassReferenceError(const std::string& className, const std::string& hint)
        : Error("Class " + className +
                " not defined in Application, you should create reference for that class in application" +
                (hint.empty() ? "" : " maybe u mean one of values: " + hint)) {}
};

class PropertyValueError : public Error {
public:
    explicit PropertyValueError(const std::string& subject)
        : Error("instance or value is not set or is in not right format for " + subject) {}
};

class MethodLookupError : public Error {
public:
    using Error::Error;

    static MethodLookupError badFormatClassOrInstance(const std::string& element) {
        return MethodLookupError("lookup-method have bad format, class or instance not defined " + element);
    }
};

} // namespace zoltary
