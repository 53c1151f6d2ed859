/*
 * Turns amounts of money into text with a dot between groups of three digits.
 */
#pragma once

#include <cstdint>
#include <string>

namespace zoltary {

struct TextUtils {
    /// "-1500000" becomes "-1.500.000".
    static std::string formatToMoney(const std::string& value);
};

inline std::string moneyText(int64_t amount) {
    return TextUtils::formatToMoney(std::to_string(amount));
}

} // namespace zoltary
