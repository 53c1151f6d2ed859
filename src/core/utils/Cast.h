#pragma once

#include "platform/events/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zoltary {

/// What a configuration gives a member: a converted text or an object.
using ConfigValue = std::variant<std::string, int32_t, double, bool, std::shared_ptr<Object>>;

struct Cast {
    static constexpr std::string_view TRUE_AS_STRING = "true";
    static constexpr std::string_view FALSE_AS_STRING = "false";
    static constexpr std::string_view STRING_TAG = "(String)";
    static constexpr std::string_view NUMBER_TAG = ".";

    /// Any text that begins like a number is one, "127.0.0.1" included; STRING_TAG keeps it a text.
    static ConfigValue cast(std::string_view text);
    static bool toBoolean(std::string_view text) { return text == TRUE_AS_STRING; }
    static bool isNumber(std::string_view text) { return text.find(NUMBER_TAG) != std::string_view::npos; }

    // The second conversion, to the type of the member that receives the value.
    static void assign(std::string& member, const ConfigValue& value);
    static void assign(int32_t& member, const ConfigValue& value);
    static void assign(double& member, const ConfigValue& value);
    static void assign(bool& member, const ConfigValue& value);
    static Object& toObject(const ConfigValue& value);
};

} // namespace zoltary
