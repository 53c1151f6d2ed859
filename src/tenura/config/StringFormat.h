#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zoltary {

/// Fills the numbered placeholders of a text: "Pay {0} ML".
class StringFormat {
public:
    /// Gives the length of the match at the very start of a text, 0 for none.
    using Rule = size_t (*)(std::string_view text);

    /// Matches a run of placeholders that touch each other, so "{0}{1}" stands for one argument.
    static size_t placeholders(std::string_view text);

    static std::string format(std::string_view text, Rule rule, std::span<const std::string> arguments);

    template <class... Arguments>
    static std::string formatStanrartRule(std::string_view text, const Arguments&... arguments) {
        return format(text, placeholders, toTexts(arguments...));
    }

    template <class... Arguments>
    static std::vector<std::string> toTexts(const Arguments&... arguments) {
        return {toText(arguments)...};
    }

private:
    static std::string toText(std::string_view value) { return std::string(value); }
    static std::string toText(double value);

    template <std::integral Value>
    static std::string toText(Value value) {
        if constexpr (std::same_as<Value, bool>)
            return value ? "true" : "false";
        else
            return std::to_string(value);
    }
};

} // namespace zoltary
