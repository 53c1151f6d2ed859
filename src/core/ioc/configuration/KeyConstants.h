/*
 * Collects fixed words as compile-time string views over literals, so using one allocates nothing
 * and needs no instance of the struct. They compare by content and case: "describeEvent" does not
 * equal "describeevent".
 */
#pragma once

#include <string_view>

namespace zoltary {

/// The words of the configuration format.
struct KeyConstants {
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view REF = "ref";
    static constexpr std::string_view BEAN = "bean";
    static constexpr std::string_view SCOPE = "scope";
    static constexpr std::string_view PROPERTY = "property";
    static constexpr std::string_view LOOKUP_METHOD = "lookup-method";
    static constexpr std::string_view DESCRIBE_EVENT = "describeEvent";
    static constexpr std::string_view CLASS = "class";
    static constexpr std::string_view VALUE = "value";
};

} // namespace zoltary
