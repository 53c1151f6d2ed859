/*
 * Groups the digits of a decimal number in threes.
 */
#include "ui/text/TextUtils.h"

namespace zoltary {

std::string TextUtils::formatToMoney(const std::string& value) {
    constexpr size_t GROUP = 3;
    const size_t firstDigit = value.starts_with('-') || value.starts_with('+') ? 1 : 0;
    std::string result = value;
    // Working from the right keeps the remaining positions valid: "1500000" gets dots at 4, then
    // at 1.
    for (size_t end = value.size(); end > firstDigit + GROUP; end -= GROUP)
        result.insert(end - GROUP, 1, '.');
    return result;
}

} // namespace zoltary
